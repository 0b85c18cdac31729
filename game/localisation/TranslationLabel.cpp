/*
 * Connects a text label to the language channel: attaching caches the TextLabel and subscribes,
 * and Show writes through the cached pointer.
 */
#include "game/localisation/TranslationLabel.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localisation/TranslationControllerChannels.h"

namespace pd {

void TranslationLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    if (!_label)
        Log::Error(std::string(TypeName()) + " on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    // Subscribed even without a label: the derived handler still runs, and Show drops its text.
    subscriptions().Add<&TranslationLabel::LanguageChanged>(TranslationControllerChannels::LanguageChanged, this);
}

void TranslationLabel::Show(std::string text) {
    if (_label) _label->SetText(std::move(text));
}

}  // namespace pd
