#pragma once
// The channels of RewardedVideoCanvasGroup, for the components that listen to them.

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

struct RewardedVideoCanvasGroupChannels {
    /// (type, available) when its window opens.
    static inline Channel<RewardedVideoType, bool> RewardedLocation{"RewardedVideoCanvasGroup.RewardedLocation"};
};

}  // namespace pd
