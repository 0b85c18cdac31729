#pragma once

#include "engine/core/Channel.h"

namespace pd {

class StageFinishedConfettiController {
public:
    /// Raised each time the confetti plays after a won stage.
    static inline Channel<> Fired{"StageFinishedConfettiController.Fired"};
};

}  // namespace pd
