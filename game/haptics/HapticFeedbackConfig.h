#pragma once
// Which haptic pulse each event plays, and how often unforced pulses may
// come. Types are passed to the haptics service unchanged (None plays
// nothing). Defaults are those of a fresh asset; the authored one sets its own.

#include "engine/config/ConfigAsset.h"
#include "packages/haptics/HapticType.h"

namespace pd {

class HapticFeedbackConfig : public ConfigAsset {
    PD_CONFIG_ASSET(HapticFeedbackConfig)
public:
    /// Seconds after any pulse during which unforced pulses are dropped; ≥ 0.
    float minimumHapticInterval = 0.1f;
    /// A stage was won (forced).
    HapticType stageFinishedSuccess = HapticType::Selection;
    /// A stage was lost (forced).
    HapticType stageFinishedFailure = HapticType::Selection;
    /// A button carrying a HapticFeedbackButton was pressed (forced).
    HapticType uiButtonPressed = HapticType::Selection;
    /// The brush moved while painting (unforced).
    HapticType brushMovement = HapticType::Selection;
    /// The stage-finished confetti fired (unforced).
    HapticType stageFinishedParticles = HapticType::Selection;
};

}  // namespace pd
