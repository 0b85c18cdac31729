#pragma once

#include "engine/core/Channel.h"

namespace pd {

class SettingsOpenButton {
public:
    /// Raised on click: asks for the settings window.
    static inline Channel<> SettingsWindowRequested{"SettingsOpenButton.SettingsWindowRequested"};
};

}  // namespace pd
