#pragma once
// Asks for the settings window.

#include "engine/core/Channel.h"
#include "game/ui/ClickRelay.h"

namespace pd {

class SettingsOpenButton : public ClickRelay {
    PD_COMPONENT(SettingsOpenButton)
public:
    static inline Channel<> SettingsWindowRequested{"SettingsOpenButton.SettingsWindowRequested"};

    SettingsOpenButton() = default;
    void OnButtonClicked() override { SettingsWindowRequested.Raise(); }
};

}  // namespace pd
