#pragma once

#include "engine/core/Channel.h"

namespace pd {

class SettingsWindow {
public:
    /// True when the settings window opens, false when it closes; the hook for blocking gameplay input.
    static inline Channel<bool> RequestInputBlock{"SettingsWindow.RequestInputBlock"};
};

}  // namespace pd
