#pragma once
// An integer pixel rectangle: (x, y) is the bottom-left pixel, width and
// height count pixels. Empty when either size is 0 or less.

#include <algorithm>

namespace pd {

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const RectInt&) const = default;

    constexpr int xMax() const { return x + width; }   ///< one past the last column
    constexpr int yMax() const { return y + height; }  ///< one past the last row
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }

    /// The overlap of two rectangles; {0, 0, 0, 0} when they do not overlap.
    static constexpr RectInt Intersect(const RectInt& a, const RectInt& b) {
        const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    /// The smallest rectangle holding both; an empty operand is ignored.
    static constexpr RectInt Union(const RectInt& a, const RectInt& b) {
        if (a.empty()) return b.empty() ? RectInt{} : b;
        if (b.empty()) return a;
        const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        const int x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace pd
