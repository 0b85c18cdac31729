#pragma once

#include "engine/core/Channel.h"

namespace pd {

class ToggleHapticsButton {
public:
    /// Raised on click with the new state.
    static inline Channel<bool> HapticsToggled{"ToggleHapticsButton.HapticsToggled"};
};

}  // namespace pd
