#pragma once
// The channel of DisplayController.

#include "engine/core/Channel.h"

namespace pd {

class DisplayItemConfig;

struct DisplayControllerChannels {
    /// The display item of the spawned stage, on every stage spawn.
    static inline Channel<DisplayItemConfig*> DisplayItemSpawnRequested{"DisplayController.DisplayItemSpawnRequested"};
};

}  // namespace pd
