#pragma once
// The music switch of the settings window. A click only asks the
// controller to toggle (on MusicEnabledToggle.MusicToggle); the picture changes when the
// controller answers on MusicController.MusicEnabled, which it also does at its first
// tick, so a toggle attached before then shows the stored state.

#include "game/audio/MusicEnabledToggleChannels.h"
#include "game/widgets/SwitchButton.h"

namespace pd {

class MusicEnabledToggle : public SwitchButton, public MusicEnabledToggleChannels {
    PD_COMPONENT(MusicEnabledToggle)
public:
    MusicEnabledToggle() = default;
    /// Shows the announced state.
    void OnMusicEnabled(bool effectsEnabled);
    /// Raises MusicToggle.
    void OnButtonClicked() override { MusicToggle.Raise(); }

protected:
    /// Listens to its button and to the controller's state.
    void OnAttach() override;
};

}  // namespace pd
