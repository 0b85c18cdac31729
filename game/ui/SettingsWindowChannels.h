#pragma once
// The channel of SettingsWindow.

#include "engine/core/Channel.h"

namespace pd {

struct SettingsWindowChannels {
    /// True whenever the settings window opens, false whenever it closes.
    static inline Channel<bool> RequestInputBlock{"SettingsWindow.RequestInputBlock"};
};

}  // namespace pd
