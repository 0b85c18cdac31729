#pragma once
// The authored numbers of the stage HUD widgets the scene places (the
// tutorial hint and the confetti); the scene builder sets them on the
// widgets' fields. Without this asset in the content the widgets keep their
// own defaults.

#include "engine/config/ConfigAsset.h"

namespace pd {

class StageHudConfig : public ConfigAsset {
    PD_CONFIG_ASSET(StageHudConfig)
public:
    /// The 0-based stage index the tutorial hint shows on. Default 0; not negative.
    int tutorialStage = 0;
    /// Where the confetti's burst timer starts after a win, seconds; the
    /// first burst comes confettiDelayTime − this after the win. Default 0.
    float confettiStartingTimer = 0;
    /// Seconds between confetti bursts. Default 6; above 0.
    float confettiDelayTime = 6;
};

}  // namespace pd
