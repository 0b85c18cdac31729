#pragma once

#include "engine/core/Channel.h"

namespace pd {

class DisplayItemConfig;

class DisplayController {
public:
    /// The item chosen for the spawned stage.
    static inline Channel<DisplayItemConfig*> DisplayItemSpawnRequested{"DisplayController.DisplayItemSpawnRequested"};
};

}  // namespace pd
