/*
 * Polls the reveal controller each tick, reduces its two flags to one, and rewrites the label only
 * when that one changes or the language does.
 */
#include "game/contest/RevealingHintLabel.h"

#include "engine/app/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/RevealingController.h"
#include "game/localisation/TranslationControllerChannels.h"
#include "game/localisation/TranslationLookup.h"

namespace pd {

// Points the scene reference at the matching object when this component's hierarchy is cloned.
void RevealingHintLabel::RemapReferences(const CloneMap& map) { map.Remap(revealing); }

void RevealingHintLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    // Only logged: Refresh skips a missing label, so the component keeps ticking without one.
    if (!_label) Log::Error("RevealingHintLabel on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    subscriptions().Add<&RevealingHintLabel::OnLanguageChanged>(TranslationControllerChannels::LanguageChanged, this);
}

void RevealingHintLabel::OnTick() {
    const bool continues = revealing && revealing->isRevealing() && revealing->revealed();
    // Avoids a translation lookup and a text change on every frame.
    if (continues == _showsContinue) return;
    _showsContinue = continues;
    Refresh();
}

// The code passed in is not needed, as the lookup is repeated for the hint now showing.
void RevealingHintLabel::OnLanguageChanged(const std::string&) { Refresh(); }

void RevealingHintLabel::Refresh() {
    if (_label) _label->SetText(TranslationLookup::GetTranslatedString(_showsContinue ? continueCode : revealCode));
}

}  // namespace pd
