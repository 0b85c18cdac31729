#pragma once
// Only the channels of RewardedVideoButton, a component not built yet.

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

struct RewardedVideoButtonChannels {
    /// (type, available) when its window opens.
    static inline Channel<RewardedVideoType, bool> RewardedLocation{"RewardedVideoButton.RewardedLocation"};
};

}  // namespace pd
