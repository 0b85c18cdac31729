#pragma once
// A curve of keyframes with in and out tangents, evaluated as cubic Hermite
// segments. Outside the keyed range it holds the first or last key's value.

#include <initializer_list>
#include <vector>

namespace pd {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Value at `t`; 0 for a curve without keys. Keys are kept sorted by time.
    float Evaluate(float t) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void AddKey(Keyframe k);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An ease-in-out S curve from (t0, v0) to (t1, v1) (flat tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float v) { return AnimationCurve({{0, v, 0, 0}}); }

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace pd
