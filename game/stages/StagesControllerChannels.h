#pragma once
// The channels of StagesController (the stage spine), for the subsystems
// that react to the stage without knowing the controller.

#include "engine/core/Channel.h"

namespace pd {

class StageConfig;

struct StagesControllerChannels {
    /// (index = the stored stage number, 0 to INT_MAX, unclamped; config = the
    /// stage list's entry at min(index, count − 1)). Raised before the first
    /// tick and on every next-stage request.
    static inline Channel<int, StageConfig*> RequestStageSpawn{"StagesController.RequestStageSpawn"};
    /// (index) on every start request; no guard.
    static inline Channel<int> StageStarted{"StagesController.StageStarted"};
    /// (progress, always 0) right after each RequestStageSpawn.
    static inline Channel<float> StageProgressChanged{"StagesController.StageProgressChanged"};
    /// (index before any increment, success) once per stage.
    static inline Channel<int, bool> StageFinished{"StagesController.StageFinished"};
};

}  // namespace pd
