#pragma once
// A clip keyed with AnimationCurves: each channel drives the local position,
// local Euler angles (degrees, applied z, x, y) or local scale of one target
// transform, one curve per component, over the clip's seconds.
//
//   auto open = std::make_shared<CurveClip>("Open");
//   open->AddCurves("Left", AnimatedProperty::LocalPosition,
//                   AnimationCurve::EaseInOut(0, -0.5f, 1, -2), {}, {});
//
// A component whose curve has no keys is left as it is, so a channel may key
// only x. Curves are evaluated at the clip's time, so the pose at length()
// is exactly the curves' values there (the last keys when they end at it).

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"

namespace pd {

class CurveClip : public AnimationClip {
public:
    /// `length` in seconds; 0 takes the time of the latest key of any channel.
    explicit CurveClip(std::string name, float length = 0, bool loop = false);

    /// Keys one property of the transform at `path` (see AnimationClip).
    /// Adding a second channel for the same path and property replaces the
    /// first. Build the clip before an animator plays it.
    void AddCurves(const std::string& path, AnimatedProperty property, AnimationCurve x, AnimationCurve y,
                   AnimationCurve z);

    float length() const override { return _length > 0 ? _length : _lastKeyTime; }
    void Sample(GameObject& root, std::span<Transform* const> targets, float seconds,
                float normalizedTime) const override;
    /// True unless a rotation channel keys only some of its angles: the
    /// others are read back from the rotation, and that round trip need not
    /// give the same bits twice.
    bool SampleIsRepeatable() const override { return _repeatable; }

private:
    struct Channel {
        int target;
        AnimatedProperty property;
        AnimationCurve x, y, z;
    };
    void UpdateRepeatable();

    float _length;
    float _lastKeyTime = 0;
    bool _repeatable = true;
    std::vector<Channel> _channels;
};

}  // namespace pd
