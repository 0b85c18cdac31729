/*
 * Keeps no state of its own: ClickRelay delivers the click, and the handler raises the channel
 * SettingsWindow listens to.
 */
#pragma once
// Asks for the settings window.

#include "game/ui/SettingsOpenButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class SettingsOpenButton : public ClickRelay, public SettingsOpenButtonChannels {
    PD_COMPONENT(SettingsOpenButton)
public:
    SettingsOpenButton() = default;
    void OnButtonClicked() override { SettingsWindowRequested.Raise(); }
};

}  // namespace pd
