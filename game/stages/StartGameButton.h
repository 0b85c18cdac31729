#pragma once

#include "engine/core/Channel.h"

namespace pd {

class StartGameButton {
public:
    /// Raised on click: asks the stage controller to start the spawned stage.
    static inline Channel<> RequestGameStart{"StartGameButton.RequestGameStart"};
};

}  // namespace pd
