#pragma once
// The channel of StageFinishedConfettiController.

#include "engine/core/Channel.h"

namespace pd {

struct StageFinishedConfettiControllerChannels {
    /// Raised each time the confetti plays after a won stage.
    static inline Channel<> Fired{"StageFinishedConfettiController.Fired"};
};

}  // namespace pd
