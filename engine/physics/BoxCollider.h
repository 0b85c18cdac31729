#pragma once
// An axis-aligned box in local space (oriented and scaled with the object).

#include "engine/physics/Collider.h"

namespace pd {

class BoxCollider : public Collider {
    PD_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    Vec3 center{};                ///< local space
    Vec3 size{1.0f, 1.0f, 1.0f};  ///< full edge lengths, local units

    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;

protected:
    bool LocalBoundingSphere(Vec3& centre, float& radius) const override;
};

}  // namespace pd
