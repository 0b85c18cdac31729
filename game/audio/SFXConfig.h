#pragma once
// The sound effects: button taps and the end of a stage. Every clip is
// required.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/config/ConfigAsset.h"

namespace pd {

class SFXConfig : public ConfigAsset {
    PD_CONFIG_ASSET(SFXConfig)
public:
    /// A button marked positive (start, continue, a colour).
    std::shared_ptr<AudioClip> tapPositive;
    /// A button marked negative (skip, close).
    std::shared_ptr<AudioClip> tapNegative;
    /// A button marked purchase.
    std::shared_ptr<AudioClip> tapPurchase;
    /// A stage was won.
    std::shared_ptr<AudioClip> stageSuccess;
    /// A stage was lost.
    std::shared_ptr<AudioClip> stageFailure;
};

}  // namespace pd
