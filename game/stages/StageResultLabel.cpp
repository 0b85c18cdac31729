/*
 * Picks one of two translation keys by the stage's outcome and writes the translated text to the
 * label. It does not listen for language changes, so a result already shown stays as it is until
 * the next StageFinished.
 */
#include "game/stages/StageResultLabel.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localisation/TranslationLookup.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void StageResultLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    if (!_label) Log::Error("StageResultLabel on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    subscriptions().Add<&StageResultLabel::OnStageFinished>(StagesControllerChannels::StageFinished, this);
}

void StageResultLabel::OnStageFinished(int, bool success) {
    std::string text =
        TranslationLookup::GetTranslatedString(success ? successTranslationCode : failureTranslationCode);
    // A missing label was logged at attach; here the text is simply dropped.
    if (_label) _label->SetText(std::move(text));
}

}  // namespace pd
