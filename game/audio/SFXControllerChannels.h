#pragma once
// Only the channels of SFXController, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

struct SFXControllerChannels {
    /// Before the first tick and on each toggle.
    static inline Channel<bool> SoundEffectsEnabled{"SFXController.SoundEffectsEnabled"};
};

}  // namespace pd
