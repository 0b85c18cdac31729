#include "engine/physics/ColliderRegistry.h"

#include <algorithm>
#include <climits>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace pd {

namespace {
// Where a collider stands in hierarchy order: the sibling index of each
// object from the root down, then its component index, written below every
// sibling index so that an object's own components sort before its
// children. Comparing keys lexicographically gives hierarchy order.
std::vector<int> HierarchyKey(const Collider& c) {
    std::vector<int> key;
    for (const Transform* t = &c.transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    const auto& components = c.gameObject().components();
    const auto own = std::find_if(components.begin(), components.end(), [&](auto& p) { return p.get() == &c; });
    key.push_back(INT_MIN + static_cast<int>(own - components.begin()));
    return key;
}
}  // namespace

ColliderRegistry::SceneColliders* ColliderRegistry::Find(const Scene* scene) {
    for (SceneColliders& s : _scenes)
        if (s.scene == scene) return &s;
    return nullptr;
}

void ColliderRegistry::Add(Collider& c) {
    const Scene* scene = c.gameObject().scene();
    SceneColliders* list = Find(scene);
    if (!list) list = &_scenes.emplace_back(SceneColliders{scene, {}, true, Transform::reparentCount()});
    if (std::find(list->colliders.begin(), list->colliders.end(), &c) != list->colliders.end()) return;
    list->colliders.push_back(&c);
    list->ordered = false;
}

void ColliderRegistry::Remove(Collider& c) {
    // Searched in every scene's list: the object may have changed scenes.
    for (auto s = _scenes.begin(); s != _scenes.end(); ++s) {
        auto it = std::find(s->colliders.begin(), s->colliders.end(), &c);
        if (it == s->colliders.end()) continue;
        s->colliders.erase(it);  // keeps the others in order
        if (s->colliders.empty()) _scenes.erase(s);
        return;
    }
}

void ColliderRegistry::Order(SceneColliders& list) {
    std::vector<std::pair<std::vector<int>, Collider*>> keyed;
    keyed.reserve(list.colliders.size());
    for (Collider* c : list.colliders) keyed.emplace_back(HierarchyKey(*c), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) list.colliders[i] = keyed[i].second;
    list.ordered = true;
    list.reparentCount = Transform::reparentCount();
}

std::span<Collider* const> ColliderRegistry::Of(const Scene& scene) {
    SceneColliders* list = Find(&scene);
    if (!list) return {};
    if (!list->ordered || list->reparentCount != Transform::reparentCount()) Order(*list);
    return list->colliders;
}

}  // namespace pd
