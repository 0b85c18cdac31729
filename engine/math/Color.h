#pragma once
// RGBA colour with float components, usually in [0, 1].

namespace pd {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /// Approximate equality: the summed squared difference of the four
    /// components is below 9.9999994e-11. Blob selection relies on this.
    friend constexpr bool operator==(const Color& p, const Color& q) {
        const float dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b, da = p.a - q.a;
        return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace pd
