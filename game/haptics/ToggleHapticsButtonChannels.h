#pragma once
// Only the channels of ToggleHapticsButton, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct ToggleHapticsButtonChannels {
    /// Raised on click with the new state.
    static inline Channel<bool> HapticsToggled{"ToggleHapticsButton.HapticsToggled"};
};

}  // namespace pd
