#pragma once
// Only the channels of MusicEnabledToggle, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct MusicEnabledToggleChannels {
    /// Raised on click.
    static inline Channel<> MusicToggle{"MusicEnabledToggle.MusicToggle"};
};

}  // namespace pd
