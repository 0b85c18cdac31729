#pragma once
// The channel of SettingsOpenButton.

#include "engine/core/Channel.h"

namespace pd {

struct SettingsOpenButtonChannels {
    /// On click: show the settings window.
    static inline Channel<> SettingsWindowRequested{"SettingsOpenButton.SettingsWindowRequested"};
};

}  // namespace pd
