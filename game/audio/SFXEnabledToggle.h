#pragma once
// The sound-effects switch of the settings window. A click only asks the
// controller to toggle (on SFXEnabledToggle.SfxToggled); the picture changes when the
// controller answers on SFXController.SoundEffectsEnabled, which it also does at its first
// tick, so a toggle attached before then shows the stored state.

#include "game/audio/SFXEnabledToggleChannels.h"
#include "game/widgets/SwitchButton.h"

namespace pd {

class SFXEnabledToggle : public SwitchButton, public SFXEnabledToggleChannels {
    PD_COMPONENT(SFXEnabledToggle)
public:
    SFXEnabledToggle() = default;
    /// Shows the announced state.
    void OnSoundEffectEnabled(bool effectsEnabled);
    /// Raises SfxToggled.
    void OnButtonClicked() override { SfxToggled.Raise(); }

protected:
    /// Listens to its button and to the controller's state.
    void OnAttach() override;
};

}  // namespace pd
