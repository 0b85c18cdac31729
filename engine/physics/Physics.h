#pragma once
// Ray queries against the colliders of the active scene
// (SceneManager::activeScene()). A collider takes part while it is enabled
// and its object is active in the hierarchy.
//
// Queries test the scene's listed colliders (ColliderRegistry) in hierarchy
// order and allocate nothing (RaycastAll reuses the caller's vector once it
// has grown; the first query after the colliders or the hierarchy changed
// rebuilds the order). Frame thread only; they may be called from ticks
// and handlers.

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace pd {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest hit within `maxDistance` (equal distances: the first in
    /// hierarchy order). False when nothing is hit; `out` is then untouched.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& out);
    static bool Raycast(const Ray& ray, RaycastHit& out) { return Raycast(ray, Infinity, out); }
    /// The nearest hit on the segment from `from` to `to`.
    static bool Linecast(Vec3 from, Vec3 to, RaycastHit& out);
    /// Every collider's hit within `maxDistance`, nearest first, into `hits`
    /// (cleared first; its capacity is reused). Returns the count.
    static int RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits);
};

}  // namespace pd
