#pragma once
// A half-line in world space. Header-only, so the render module's Camera
// hands out rays and the physics module casts them without either module
// including the other.

#include "engine/math/Vector.h"

namespace pd {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  ///< unit length (normalised by the constructor)

    Ray() = default;
    /// `dir` is normalised; a zero direction stays zero and hits nothing.
    Ray(Vec3 o, Vec3 dir) : origin(o), direction(dir.Normalized()) {}

    /// The point `distance` units along the ray.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pd
