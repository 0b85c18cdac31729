#pragma once

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

class RewardedVideoButton {
public:
    /// (type, available) when its window opens.
    static inline Channel<RewardedVideoType, bool> RewardedLocation{"RewardedVideoButton.RewardedLocation"};
};

}  // namespace pd
