#pragma once
// The colliders that ray queries test, kept per scene so a query does not
// walk the scene.
//
// A collider is listed from its attach while it is enabled: Collider adds
// itself when attached or enabled and removes itself when detached or
// disabled. Whether its object is active in the hierarchy is left to the
// query (a cached flag). Of() gives a scene's colliders in hierarchy order
// (depth first, a parent before its children, components in the order they
// were added), the order in which equal-distance hits are decided; the
// order is rebuilt on the first query after the list changed or an object
// was reparented.
//
// Frame thread only. Nothing here allocates once the lists have grown,
// except when the order is rebuilt.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/SceneFwd.h"

namespace pd {

class Collider;

class ColliderRegistry {
public:
    /// Lists `c` under its object's scene. Adding a listed collider does nothing.
    static void Add(Collider& c);
    /// Unlists `c`. Removing an unlisted collider does nothing.
    static void Remove(Collider& c);
    /// The listed colliders of `scene`, in hierarchy order. Valid until the
    /// next Add, Remove or Of.
    static std::span<Collider* const> Of(const Scene& scene);

private:
    struct SceneColliders {
        const Scene* scene = nullptr;
        std::vector<Collider*> colliders;
        bool ordered = true;
        uint64_t reparentCount = 0;
    };
    static SceneColliders* Find(const Scene* scene);
    static void Order(SceneColliders& list);

    static inline std::vector<SceneColliders> _scenes;
};

}  // namespace pd
