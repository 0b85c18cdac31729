/*
 * Resolves the alpha and input flags in effect at an object by folding its own enabled groups into
 * one State and combining that with the parent's. Both Apply overloads run the same Fold and
 * Combine steps, whether the groups come from the component list or from a span. EffectiveOf
 * recurses to the root first, then applies each level on the way back down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace pd {

void CanvasGroup::Fold(State& own, bool& any, bool& ignoreParents) const {
    if (!enabled()) return;
    any = true;
    own.alpha *= alpha;
    own.interactable = own.interactable && interactable;
    own.blocksRaycasts = own.blocksRaycasts && blocksRaycasts;
    ignoreParents = ignoreParents || ignoreParentGroups;
}

CanvasGroup::State CanvasGroup::Combine(const State& own, bool any, bool ignoreParents, const State& parent) {
    if (!any) return parent;
    if (ignoreParents) return own;
    // With a parent alpha of 0.5 and two own groups of 0.5 and 0.4, own.alpha is 0.2 and the
    // result 0.1.
    return {parent.alpha * own.alpha, parent.interactable && own.interactable,
            parent.blocksRaycasts && own.blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, const State& parent) {
    State own;
    bool any = false, ignoreParents = false;
    for (const auto& c : object.components())
        if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get())) g->Fold(own, any, ignoreParents);
    return Combine(own, any, ignoreParents, parent);
}

CanvasGroup::State CanvasGroup::Apply(std::span<const CanvasGroup* const> groups, const State& parent) {
    State own;
    bool any = false, ignoreParents = false;
    for (const CanvasGroup* g : groups) g->Fold(own, any, ignoreParents);
    return Combine(own, any, ignoreParents, parent);
}

CanvasGroup::State CanvasGroup::EffectiveOf(const GameObject& object) {
    const GameObject* parent = object.parentObject();
    return Apply(object, parent ? EffectiveOf(*parent) : State{});
}

}  // namespace pd
