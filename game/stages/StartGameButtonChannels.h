#pragma once
// The channel of StartGameButton.

#include "engine/core/Channel.h"

namespace pd {

struct StartGameButtonChannels {
    /// On click: start the spawned stage.
    static inline Channel<> RequestGameStart{"StartGameButton.RequestGameStart"};
};

}  // namespace pd
