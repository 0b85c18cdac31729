/*
 * Poses transforms from keyed curves. AddCurves registers a path and stores its three curves as a
 * channel, keeping the latest key time and the repeatable flag current; Sample walks the channels,
 * overwrites the keyed components of each target's present value and writes it back. A channel's
 * target is an index into the span Sample receives.
 */
#include "engine/anim/CurveClip.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace pd {

namespace {
float LastKeyTime(const AnimationCurve& c) { return c.Keys().empty() ? 0.0f : c.Keys().back().time; }

// Keyed components replace the current ones; unkeyed ones are kept.
Vec3 Apply(const AnimationCurve& x, const AnimationCurve& y, const AnimationCurve& z, Vec3 current, float t) {
    if (!x.Keys().empty()) current.x = x.Evaluate(t);
    if (!y.Keys().empty()) current.y = y.Evaluate(t);
    if (!z.Keys().empty()) current.z = z.Evaluate(t);
    return current;
}
}  // namespace

CurveClip::CurveClip(std::string name, float length, bool loop)
    : AnimationClip(std::move(name), loop), _length(length) {}

void CurveClip::AddCurves(const std::string& path, AnimatedProperty property, AnimationCurve x, AnimationCurve y,
                          AnimationCurve z) {
    const int target = AddTargetPath(path, PropertyBit(property));
    // Must precede the moves below, which give the curves away. Last keys at 1 and 0.5 with an
    // empty z raise the value to at least 1.
    _lastKeyTime = std::max({_lastKeyTime, LastKeyTime(x), LastKeyTime(y), LastKeyTime(z)});
    for (Channel& c : _channels) {
        if (c.target == target && c.property == property) {
            c.x = std::move(x);
            c.y = std::move(y);
            c.z = std::move(z);
            UpdateRepeatable();
            return;
        }
    }
    _channels.push_back({target, property, std::move(x), std::move(y), std::move(z)});
    UpdateRepeatable();
}

// Starts over from all channels, because replacing a partly keyed rotation with a full one can
// make the clip repeatable again.
void CurveClip::UpdateRepeatable() {
    _repeatable = true;
    for (const Channel& c : _channels)
        if (c.property == AnimatedProperty::LocalEulerAngles &&
            (c.x.Keys().empty() || c.y.Keys().empty() || c.z.Keys().empty()))
            _repeatable = false;
}

void CurveClip::Sample(GameObject&, std::span<Transform* const> targets, float seconds, float) const {
    for (const Channel& c : _channels) {
        Transform* t = targets[static_cast<size_t>(c.target)];
        // A null target skips only its own channel.
        if (!t) continue;
        switch (c.property) {
            case AnimatedProperty::LocalPosition:
                t->SetLocalPosition(Apply(c.x, c.y, c.z, t->localPosition(), seconds));
                break;
            case AnimatedProperty::LocalEulerAngles:
                t->SetLocalEulerAngles(Apply(c.x, c.y, c.z, t->localEulerAngles(), seconds));
                break;
            case AnimatedProperty::LocalScale:
                t->SetLocalScale(Apply(c.x, c.y, c.z, t->localScale(), seconds));
                break;
        }
    }
}

}  // namespace pd
