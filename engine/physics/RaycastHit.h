#pragma once
// Where a ray met a collider.

#include "engine/math/Vector.h"
#include "engine/scene/SceneFwd.h"

namespace pd {

class Collider;

struct RaycastHit {
    Vec3 point{};        ///< world position of the hit
    Vec3 normal{};       ///< world surface normal, unit length, facing the ray
    float distance = 0;  ///< world distance from the ray origin
    Collider* collider = nullptr;
    /// Interpolated mesh uv at the hit (MeshCollider with uvs); (0, 0) otherwise.
    Vec2 textureCoord{};
    /// Triangle index of the hit (MeshCollider); −1 otherwise.
    int triangleIndex = -1;

    /// The collider's object; nullptr without a collider.
    GameObject* gameObject() const;
};

}  // namespace pd
