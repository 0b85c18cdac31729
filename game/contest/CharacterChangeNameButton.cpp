/*
 * Forwards the field's text on a click, and remaps the field on cloning so that a copied button
 * reads its own copy's field.
 */
#include "game/contest/CharacterChangeNameButton.h"

#include "engine/app/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"

namespace pd {

void CharacterChangeNameButton::OnButtonClicked() {
    // Without a field nothing is raised, so listeners never take a wiring mistake for an empty
    // name.
    if (!inputField) {
        Log::Error("CharacterChangeNameButton on \"" + gameObject().Path() + "\" has no input field to read");
        return;
    }
    ChangeNameRequested.Raise(inputField->text());
}

void CharacterChangeNameButton::RemapReferences(const CloneMap& map) { map.Remap(inputField); }

}  // namespace pd
