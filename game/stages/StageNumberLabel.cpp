/*
 * Formats a stage index as text and puts it on the label. Stage events and language changes both
 * end in ShowStage, which keeps the index so that a language change can redraw it without a new
 * stage event.
 */
#include "game/stages/StageNumberLabel.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localisation/TranslationControllerChannels.h"
#include "game/localisation/TranslationLookup.h"

namespace pd {

std::string StageNumberLabel::StageText(int stageIndex, int offset, bool addPrefix,
                                        const std::string& prefixTranslationCode) {
    // Widening before the addition avoids int overflow: index 2147483647 with offset 1 gives
    // 2147483648.
    const std::string number = std::to_string(static_cast<int64_t>(stageIndex) + offset);
    if (!addPrefix) return number;
    // The literal already ends in a space, while a translated prefix gets one appended.
    const std::string prefix = prefixTranslationCode.empty()
                                   ? std::string("Level ")
                                   : TranslationLookup::GetTranslatedString(prefixTranslationCode) + " ";
    return prefix + number;
}

void StageNumberLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    if (!_label)
        Log::Error(std::string(TypeName()) + " on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    subscriptions().Add<&StageNumberLabel::OnLanguageChanged>(TranslationControllerChannels::LanguageChanged, this);
}

void StageNumberLabel::OnLanguageChanged(const std::string&) { ShowStage(_currentStageIndex); }

void StageNumberLabel::ShowStage(int stageIndex) {
    // Stored before the lookup, because a language announcement raised inside it comes back
    // through OnLanguageChanged and must find the new index.
    _currentStageIndex = stageIndex;
    // The lookup may make the start-up language choice, whose announcement
    // shows this label once already; the text set last is the same.
    std::string text = StageText(_currentStageIndex, _offset, addPrefix, prefixTranslationCode);
    if (_label) _label->SetText(std::move(text));
}

}  // namespace pd
