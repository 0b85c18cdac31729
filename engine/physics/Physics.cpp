#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/app/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace pd {

namespace {
bool UsableRay(const Ray& ray, float maxDistance) {
    return ray.direction != Vec3{} && std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) &&
           std::isfinite(ray.origin.z) && maxDistance >= 0.0f;
}

// Calls visit(collider) for every listed collider of the active scene
// whose object is active in the hierarchy, in hierarchy order.
template <class Visit>
void ForEachCollider(Visit visit) {
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return;
    for (const Collider* col : ColliderRegistry::Of(*scene))
        if (col->gameObject().activeInHierarchy()) visit(*col);
}
}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& out) {
    if (!UsableRay(ray, maxDistance)) return false;
    bool found = false;
    RaycastHit candidate;
    ForEachCollider([&](const Collider& col) {
        // Nearest wins; on a tie the first in hierarchy order stays.
        const float limit = found ? out.distance : maxDistance;
        if (col.MayHit(ray, limit) && col.Raycast(ray, limit, candidate) &&
            (!found || candidate.distance < out.distance)) {
            out = candidate;
            found = true;
        }
    });
    return found;
}

bool Physics::Linecast(Vec3 from, Vec3 to, RaycastHit& out) {
    const Vec3 d = to - from;
    const float length = d.Length();
    if (!(length > 0.0f)) return false;
    return Raycast(Ray(from, d), length, out);
}

int Physics::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!UsableRay(ray, maxDistance)) return 0;
    RaycastHit candidate;
    ForEachCollider([&](const Collider& col) {
        if (!col.MayHit(ray, maxDistance) || !col.Raycast(ray, maxDistance, candidate)) return;
        // Insertion keeps the list sorted and equal distances in hierarchy order.
        hits.push_back(candidate);
        for (std::size_t i = hits.size() - 1; i > 0 && hits[i - 1].distance > hits[i].distance; --i)
            std::swap(hits[i - 1], hits[i]);
    });
    return static_cast<int>(hits.size());
}

}  // namespace pd
