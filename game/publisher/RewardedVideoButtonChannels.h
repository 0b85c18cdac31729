#pragma once
// The channels of RewardedVideoButton, for the components that listen to them.

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

struct RewardedVideoButtonChannels {
    /// (type, available) when its window opens.
    static inline Channel<RewardedVideoType, bool> RewardedLocation{"RewardedVideoButton.RewardedLocation"};
};

}  // namespace pd
