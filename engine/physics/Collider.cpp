/*
 * Supplies what shapes share for ray queries: registration, a cheap bounding-sphere rejection, and
 * the conversion of rays into local space and normals back out. MayHit and ToLocal keep derived
 * values in `_world`, tagged with the transform's worldVersion(), and recompute them when that
 * version changes.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "engine/physics/ColliderRegistry.h"
#include "engine/scene/GameObject.h"

namespace pd {

void Collider::OnAttach() {
    if (enabled()) ColliderRegistry::Add(*this);
}

void Collider::OnDetach() { ColliderRegistry::Remove(*this); }

void Collider::OnEnabledChanged() {
    // While detached nothing is listed; OnAttach reads enabled() when the time comes.
    if (!IsAttached()) return;
    if (enabled())
        ColliderRegistry::Add(*this);
    else
        ColliderRegistry::Remove(*this);
}

bool Collider::MayHit(const Ray& worldRay, float maxDistance) const {
    Vec3 centre;
    float radius = 0;
    if (!LocalBoundingSphere(centre, radius)) return true;
    const Transform& tf = transform();
    const uint64_t version = tf.worldVersion();
    // The local bounds are compared too, since fields such as a box's size can change without a
    // new transform version. Comparing bytes lets a NaN match itself, so it does not force a
    // recompute each time.
    if (!_world.sphereKnown || version != _world.sphereVersion ||
        std::memcmp(&centre, &_world.localCentre, sizeof centre) != 0 ||
        std::memcmp(&radius, &_world.localRadius, sizeof radius) != 0) {
        const Mat4& m = tf.localToWorldMatrix();
        // The Frobenius norm of the linear part bounds how far it stretches
        // any direction, whatever the rotation, scale or skew.
        float frobenius = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) frobenius += m.m[c][r] * m.m[c][r];
        // Scale (1, 2, 2) gives a norm of 3 although the largest stretch is 2, so the sphere may
        // be too big. The extra factor and term leave room for rounding.
        _world.radius = radius * std::sqrt(frobenius) * 1.0001f + 1e-6f;
        _world.centre = m.MultiplyPoint(centre);
        _world.localCentre = centre;
        _world.localRadius = radius;
        _world.sphereVersion = version;
        _world.sphereKnown = true;
    }
    const float worldRadius = _world.radius;
    const Vec3 toCentre = _world.centre - worldRay.origin;
    float t = Vec3::Dot(toCentre, worldRay.direction);
    // Clamping picks the point nearest the centre on the reachable part of the ray; this needs a
    // unit direction.
    t = t < 0.0f ? 0.0f : (t > maxDistance ? maxDistance : t);
    const Vec3 miss = toCentre - worldRay.direction * t;
    // Written so that a NaN anywhere keeps the shape in the test.
    return !(Vec3::Dot(miss, miss) > worldRadius * worldRadius);
}

bool Collider::ToLocal(const Ray& worldRay, LocalRay& out) const {
    if (worldRay.direction == Vec3{}) return false;
    const Transform& t = transform();
    const uint64_t version = t.worldVersion();
    if (!_world.flatKnown || version != _world.flatVersion) {
        const Mat4& localToWorld = t.localToWorldMatrix();
        const Vec3 cx = localToWorld.MultiplyVector({1, 0, 0});
        const Vec3 cy = localToWorld.MultiplyVector({0, 1, 0});
        const Vec3 cz = localToWorld.MultiplyVector({0, 0, 1});
        // Signed volume of the transformed unit cube: scale (2, 3, 1) gives 6, a zero scale gives
        // 0, and mirroring makes it negative.
        const float det = Vec3::Dot(Vec3::Cross(cx, cy), cz);
        _world.flat = !(std::fabs(det) > 1e-18f);  // flattened object (or NaN)
        _world.flatVersion = version;
        _world.flatKnown = true;
    }
    // Leaves before the inverse is requested, as a flattened matrix has none.
    if (_world.flat) return false;
    out.worldToLocal = &t.worldToLocalMatrix();
    out.origin = out.worldToLocal->MultiplyPoint(worldRay.origin);
    // Not normalised on purpose: under a uniform scale of 2 the local direction has length 0.5, so
    // t still counts world units.
    out.direction = out.worldToLocal->MultiplyVector(worldRay.direction);
    return true;
}

Vec3 Collider::NormalToWorld(const LocalRay& ray, Vec3 n, Vec3 worldDirection) {
    // Row r of the inverse transpose is column r of the inverse.
    const Mat4& inv = *ray.worldToLocal;
    // With scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalising, which
    // stays perpendicular to the stretched surface.
    Vec3 w = Vec3{inv.m[0][0] * n.x + inv.m[0][1] * n.y + inv.m[0][2] * n.z,
                  inv.m[1][0] * n.x + inv.m[1][1] * n.y + inv.m[1][2] * n.z,
                  inv.m[2][0] * n.x + inv.m[2][1] * n.y + inv.m[2][2] * n.z}
                 .Normalized();
    if (Vec3::Dot(w, worldDirection) > 0) w = -w;
    return w;
}

}  // namespace pd
