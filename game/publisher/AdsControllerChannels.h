#pragma once
// The channels of AdsController, for the components that listen to them.

#include <string>

#include "engine/core/Channel.h"
#include "game/publisher/RewardedVideoType.h"

namespace pd {

struct AdsControllerChannels {
    /// The ad location, on StageFinished.
    static inline Channel<std::string> InterstitialImpression{"AdsController.InterstitialImpression"};
    /// The ad location, when an interstitial finishes.
    static inline Channel<std::string> InterstitialCompleted{"AdsController.InterstitialCompleted"};
    /// Nothing in the game raises it.
    static inline Channel<RewardedVideoType> RewardedVideoImpression{"AdsController.RewardedVideoImpression"};
    /// Nothing in the game raises it.
    static inline Channel<RewardedVideoType> RewardedVideoCompleted{"AdsController.RewardedVideoCompleted"};
};

}  // namespace pd
