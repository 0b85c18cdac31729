#pragma once
// Column-major 4x4 matrix (m[column][row]), as OpenGL expects it.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace pd {

struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
    /// Right-handed perspective looking down -z, depth mapped to [-1, 1].
    static Mat4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    Vec3 MultiplyPoint(Vec3 p) const;   ///< with perspective divide
    Vec3 MultiplyVector(Vec3 v) const;  ///< ignores translation
    /// General inverse; a singular matrix gives the identity.
    Mat4 Inverse() const;
    const float* Data() const { return &m[0][0]; }
};

}  // namespace pd
