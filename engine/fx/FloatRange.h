#pragma once
// A closed range of floats that a random value is drawn from; min == max
// gives that value every time.

namespace pd {

struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}  ///< implicit: a constant is a range of one value
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

}  // namespace pd
