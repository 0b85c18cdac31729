#pragma once
// Scalar helpers and the interpolations that game behaviour depends on.
// Every Lerp clamps its parameter to [0, 1]; InverseLerp is 0 when both ends
// are equal; the quaternion Lerp takes the shorter arc and normalises.

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace pd {

namespace Mathf {
/// Single-precision pi as the game uses it (3.1415927f).
inline constexpr float PI = 3.1415927f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
}  // namespace Mathf

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// Normalised linear blend along the shorter arc; t clamped to [0, 1].
Quat Lerp(const Quat& a, const Quat& b, float t);

}  // namespace pd
