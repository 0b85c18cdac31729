#pragma once
// The channels of JudgesController.

#include <vector>

#include "engine/config/Template.h"
#include "engine/core/Channel.h"

namespace pd {

class JudgeView;

struct JudgesControllerChannels {
    /// The judges to seat for the spawned stage, at most 5, in pool order.
    static inline Channel<std::vector<Template<JudgeView>>> SpawnJudgesRequested{
        "JudgesController.SpawnJudgesRequested"};
    /// Judging begins, on RevealingFinished.
    static inline Channel<> JudgingStarted{"JudgesController.JudgingStarted"};
    /// (judge index, vote for the player) at each vote.
    static inline Channel<int, bool> JudgeDecided{"JudgesController.JudgeDecided"};
    /// The five results (true = for the player; false where no vote was
    /// cast) when the last vote time is reached.
    static inline Channel<std::vector<bool>> JudgingFinished{"JudgesController.JudgingFinished"};
};

}  // namespace pd
