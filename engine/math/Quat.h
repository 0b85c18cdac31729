#pragma once
// Unit quaternion for rotations. Euler angles are degrees, applied about z,
// then x, then y (so a rotation is Ry * Rx * Rz).

#include "engine/math/Vector.h"

namespace pd {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }

    /// Rotation of `degrees` about `axis` (need not be normalised).
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Euler angles in degrees, applied z first, then x, then y.
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// The inverse of Euler(): angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;

    Quat operator*(const Quat& q) const;
    Vec3 operator*(Vec3 v) const;  ///< rotates v
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    static float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations.
    static float Angle(const Quat& a, const Quat& b);

    constexpr bool operator==(const Quat&) const = default;
};

}  // namespace pd
