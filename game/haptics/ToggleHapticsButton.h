#pragma once
// The haptics switch of the settings window. It reads "HapticsEnabled" as
// the controller does when attached and shows it; a click flips it, shows
// it, stores it and announces the new state on HapticsToggled. It does not
// listen to HapticsToggled itself, so a second switch in the scene would
// keep its old picture.

#include "game/haptics/ToggleHapticsButtonChannels.h"
#include "game/widgets/SwitchButton.h"

namespace pd {

class ToggleHapticsButton : public SwitchButton, public ToggleHapticsButtonChannels {
    PD_COMPONENT(ToggleHapticsButton)
public:
    ToggleHapticsButton() = default;
    void OnButtonClicked() override;

protected:
    void OnAttach() override;
};

}  // namespace pd
