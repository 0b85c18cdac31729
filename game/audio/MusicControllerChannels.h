#pragma once
// Only the channels of MusicController, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct MusicControllerChannels {
    /// Before the first tick and on each toggle.
    static inline Channel<bool> MusicEnabled{"MusicController.MusicEnabled"};
};

}  // namespace pd
