#pragma once
// A shape that rays can hit. Shapes are given in the object's local space
// and follow its full transform, non-uniform scale and rotated parents
// included (a scaled sphere is an ellipsoid).
//
// Rays hit surfaces they enter: a ray starting inside a sphere or box does
// not hit it. Physics::Raycast asks every collider that is enabled and on
// an object active in the hierarchy of the active scene; a collider lists
// itself for those queries (ColliderRegistry) while it is attached and
// enabled.

#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace pd {

class Collider : public Component {
public:
    /// Intersects `worldRay` (unit direction) with this shape up to
    /// `maxDistance` world units. On a hit fills `hit` (collider = this) and
    /// returns true; otherwise leaves `hit` alone. Ignores enabled/active.
    virtual bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const = 0;

    /// A quick test that may give false positives but never a false
    /// negative: false only when `worldRay` cannot reach the shape within
    /// `maxDistance`. Uses a world bounding sphere (no matrix inverse), so
    /// queries can skip far shapes cheaply.
    bool MayHit(const Ray& worldRay, float maxDistance) const;

protected:
    Collider() = default;
    Collider(const Collider& o) : Component(o) {}

    /// Keep the collider's place in ColliderRegistry; shapes add no lifecycle.
    void OnAttach() final;
    void OnDetach() final;
    void OnEnabledChanged() final;

    /// A world ray seen in the object's local space. The local direction is
    /// not unit length: it is scaled so that a parameter t along it is the
    /// world distance t along the world ray. `worldToLocal` is the
    /// transform's own cached matrix, valid while the pose stays as it is.
    struct LocalRay {
        Vec3 origin, direction;
        const Mat4* worldToLocal = nullptr;
    };
    /// False when the transform is degenerate (a zero scale) or the ray
    /// has no direction: such a shape cannot be hit.
    bool ToLocal(const Ray& worldRay, LocalRay& out) const;
    /// A sphere in local space holding the whole shape; false when the
    /// shape has no bounds to offer (it is then always tested).
    virtual bool LocalBoundingSphere(Vec3& centre, float& radius) const = 0;
    /// A local surface normal in world space (through the inverse
    /// transpose), unit length, turned to face the ray.
    static Vec3 NormalToWorld(const LocalRay& ray, Vec3 localNormal, Vec3 worldDirection);

private:
    // What the queries derive from the world matrix, kept while the
    // transform's worldVersion() (and, for the sphere, the local bounds)
    // stay the same: queries against a still collider skip the maths.
    struct WorldCache {
        uint64_t flatVersion = 0;  // worldVersion() `flat` was computed for
        uint64_t sphereVersion = 0;
        bool flatKnown = false;
        bool flat = false;  // a zero scale (or NaN) flattens the object
        bool sphereKnown = false;
        Vec3 localCentre{};
        float localRadius = 0;
        Vec3 centre{};  // the bounding sphere in world space
        float radius = 0;
    };
    mutable WorldCache _world;
};

}  // namespace pd
