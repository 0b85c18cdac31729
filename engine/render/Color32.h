#pragma once
// An 8-bit-per-channel RGBA colour, the pixel format of every texture.
// Straight (not premultiplied) alpha.

#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"

namespace pd {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color32&) const = default;

    /// Each component clamped to [0, 1] and rounded to the nearest of 0 … 255.
    static Color32 FromColor(const Color& c) {
        auto q = [](float v) -> uint8_t {
            v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            return static_cast<uint8_t>(std::lround(v * 255.0f));
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    /// Components divided by 255.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 Black() { return {0, 0, 0, 255}; }
    static constexpr Color32 Clear() { return {0, 0, 0, 0}; }
};

}  // namespace pd
