#pragma once

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

class RewardedVideoCanvasGroup {
public:
    /// (type, available) when its window opens.
    static inline Channel<RewardedVideoType, bool> RewardedLocation{"RewardedVideoCanvasGroup.RewardedLocation"};
};

}  // namespace pd
