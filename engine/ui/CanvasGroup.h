#pragma once
// A UI group: fades a whole branch and switches its input on and off.
//
// Effective values are inherited down the tree: alpha multiplies with the
// groups of every parent, interactable and blocksRaycasts are AND-ed with
// them. A group with ignoreParentGroups starts afresh from its own values.
// Disabled groups count as absent; an object without a group inherits its
// parent's values (all groups absent: alpha 1, interactable, blocking).
//
// What the flags mean to the event system:
// - blocksRaycasts false: the pointer passes through the branch to whatever
//   lies beneath (other UI or 3D objects), as if it were not there.
// - interactable false (still blocking): the branch swallows the pointer
//   but none of its controls takes a press.
// Alpha never affects input: a blocking group at alpha 0 still takes taps.

#include <span>

#include "engine/scene/Component.h"

namespace pd {

class CanvasGroup : public Component {
    PD_COMPONENT(CanvasGroup)
public:
    /// Multiplies the alpha of everything drawn in the branch. Default 1.
    float alpha = 1.0f;
    /// Controls in the branch take presses. Default true.
    bool interactable = true;
    /// The branch is hit by the pointer ("blocks input"). Default true.
    bool blocksRaycasts = true;
    /// Parents' groups do not affect this branch. Default false.
    bool ignoreParentGroups = false;

    /// Inherited values at one object.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The effective values at `object` (its own groups and its parents').
    static State EffectiveOf(const GameObject& object);
    /// The values at `object` given its parent's effective values: for walks
    /// that go down the tree.
    static State Apply(const GameObject& object, const State& parent);
    /// The same for an object whose groups, in component order, are `groups`
    /// (for walks that have gathered them already).
    static State Apply(std::span<const CanvasGroup* const> groups, const State& parent);

private:
    /// Folds one group into the object's own values.
    void Fold(State& own, bool& any, bool& ignoreParents) const;
    static State Combine(const State& own, bool any, bool ignoreParents, const State& parent);
};

}  // namespace pd
