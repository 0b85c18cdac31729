/*
 * Intersects a ray with a sphere by solving a quadratic in local space. The resulting t also
 * serves as the world distance, so ToLocal must keep the ray's parameter unchanged.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace pd {

bool SphereCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    if (!(radius > 0.0f) || !(maxDistance >= 0.0f)) return false;
    LocalRay r;
    if (!ToLocal(worldRay, r)) return false;
    const Vec3 oc = r.origin - center;
    // Kept as a divisor because the local direction need not have unit length.
    const float a = Vec3::Dot(r.direction, r.direction);
    const float b = Vec3::Dot(oc, r.direction);  // half of the usual b
    const float c = Vec3::Dot(oc, oc) - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float disc = b * b - a * c;
    if (disc < 0.0f) return false;
    // The smaller root is the entry point: a unit direction starting 3 from the centre of a radius
    // 1 sphere gives b = -3, c = 8, disc = 1, t = 2.
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > maxDistance) return false;
    const Vec3 localPoint = r.origin + r.direction * t;
    hit.point = worldRay.GetPoint(t);
    hit.normal = NormalToWorld(r, localPoint - center, worldRay.direction);
    hit.distance = t;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.textureCoord = {};
    hit.triangleIndex = -1;
    return true;
}

bool SphereCollider::LocalBoundingSphere(Vec3& c, float& r) const {
    c = center;
    r = std::fabs(radius);
    return true;
}

}  // namespace pd
