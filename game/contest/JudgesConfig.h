#pragma once
// The judging: the pool the panel is drawn from, the vote times, and the
// poses and speeds of the two canvases while the judges vote. Rotations
// are Euler degrees (z, then x, then y about the world axes).

#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/Template.h"
#include "engine/math/Vector.h"

namespace pd {

class JudgeView;

/// The fixed rules of a judging, not tuning.
namespace JudgingLimits {
/// Results JudgingFinished announces: one per possible vote.
inline constexpr int kResults = 5;
/// Most judging timings: five vote times and the end.
inline constexpr size_t kMaxTimings = 6;
/// Most judges seated for a stage.
inline constexpr int kPanelSize = 5;
}  // namespace JudgingLimits

class JudgesConfig : public ConfigAsset {
    PD_CONFIG_ASSET(JudgesConfig)
public:
    /// The pool; at every stage spawn at most five of them are seated, in
    /// pool order.
    std::vector<Template<JudgeView>> judges;
    /// Seconds from the start of judging: entry k below the last is the time
    /// of vote k, the last entry is the end. 1 to 6 entries (so at most five
    /// votes), each finite and not negative.
    std::vector<float> judgingTimings;
    /// World position and orientation of the player's canvas while judging.
    Vec3 canvasPositionLeft{};
    Vec3 canvasRotationLeft{};
    /// World position and orientation of the opponent's canvas while judging.
    Vec3 canvasPositionRight{};
    Vec3 canvasRotationRight{};
    /// Local scale both canvases approach while judging.
    Vec3 canvasTargetScale = Vec3::One();
    /// Rates of the approaches, per second; not negative. Defaults 1, 3, 3.
    float canvasScaleSpeed = 1;
    float canvasMovementSpeed = 3;
    float canvasRotationSpeed = 3;
};

}  // namespace pd
