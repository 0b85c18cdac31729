#pragma once
// Only the channels of SFXEnabledToggle, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct SFXEnabledToggleChannels {
    /// Raised on click.
    static inline Channel<> SfxToggled{"SFXEnabledToggle.SfxToggled"};
};

}  // namespace pd
