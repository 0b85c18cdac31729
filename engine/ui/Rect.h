#pragma once
// An axis-aligned rectangle of floats: (x, y) is the bottom-left corner,
// width and height extend right and up. UI rectangles are in screen pixels
// from the bottom-left corner of the screen unless a header says otherwise.

#include <algorithm>

#include "engine/math/Vector.h"

namespace pd {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    /// Edges included, so a point on the border of two rects is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }

    /// The rectangle spanned by two corners given in any order.
    static constexpr Rect FromCorners(Vec2 a, Vec2 b) {
        const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
};

}  // namespace pd
