/*
 * Intersects a world ray with a box by taking the ray into local space and clipping it against
 * three pairs of parallel faces. ToLocal keeps t equal to world distance, so the entry found
 * locally is used unchanged for the hit's distance and world point.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace pd {

bool BoxCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    // Negated so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0.0f)) return false;
    LocalRay r;
    if (!ToLocal(worldRay, r)) return false;
    const float o[3] = {r.origin.x - center.x, r.origin.y - center.y, r.origin.z - center.z};
    const float d[3] = {r.direction.x, r.direction.y, r.direction.z};
    const float h[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // Slabs: the ray is inside the box between the last entry and the first exit.
    float tEnter = -INFINITY, tExit = INFINITY;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these faces the ray never crosses them, so it only has to start between
        // them; this also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-30f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        // From o = 3 with d = -1 and h = 0.5 this gives 3.5 and 2.5, hence the swap.
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
        }
        if (t1 < tExit) tExit = t1;
    }
    // Starting inside (tEnter < 0) is not a hit; neither is a box behind the origin.
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance) return false;
    // The entered face points against the ray: travelling towards +x enters at the -x face.
    Vec3 n{};
    (enterAxis == 0 ? n.x : enterAxis == 1 ? n.y : n.z) = d[enterAxis] > 0 ? -1.0f : 1.0f;
    hit.point = worldRay.GetPoint(tEnter);
    hit.normal = NormalToWorld(r, n, worldRay.direction);
    hit.distance = tEnter;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.textureCoord = {};
    hit.triangleIndex = -1;
    return true;
}

bool BoxCollider::LocalBoundingSphere(Vec3& c, float& r) const {
    c = center;
    r = 0.5f * Vec3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}.Length();
    return true;
}

}  // namespace pd
