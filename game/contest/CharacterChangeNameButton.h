#pragma once
// Sends the name typed in its input field: on a click of the button on its
// own object, raises ChangeNameRequested with the field's current text, as
// it stands (empty included).

#include "game/contest/CharacterChangeNameButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class InputField;

class CharacterChangeNameButton : public ClickRelay, public CharacterChangeNameButtonChannels {
    PD_COMPONENT(CharacterChangeNameButton)
public:
    CharacterChangeNameButton() = default;

    /// The field the player types the name in; set by the scene.
    InputField* inputField = nullptr;

    void OnButtonClicked() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace pd
