#pragma once
// A sphere in local space (an ellipsoid under non-uniform scale).

#include "engine/physics/Collider.h"

namespace pd {

class SphereCollider : public Collider {
    PD_COMPONENT(SphereCollider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    Vec3 center{};        ///< local space
    float radius = 0.5f;  ///< local units; ≤ 0 hits nothing

    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;

protected:
    bool LocalBoundingSphere(Vec3& centre, float& radius) const override;
};

}  // namespace pd
