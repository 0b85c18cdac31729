#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace pd {

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, const State& parent) {
    State own;
    bool any = false, ignoreParents = false;
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled()) continue;
        any = true;
        own.alpha *= g->alpha;
        own.interactable = own.interactable && g->interactable;
        own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    if (!any) return parent;
    if (ignoreParents) return own;
    return {parent.alpha * own.alpha, parent.interactable && own.interactable,
            parent.blocksRaycasts && own.blocksRaycasts};
}

CanvasGroup::State CanvasGroup::EffectiveOf(const GameObject& object) {
    const GameObject* parent = object.parentObject();
    return Apply(object, parent ? EffectiveOf(*parent) : State{});
}

}  // namespace pd
