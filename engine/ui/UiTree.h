#pragma once
// The UI of a scene as a flat list, in draw order (back to front): what the
// renderer draws and what the event system hit-tests (front to back).
//
// Order: root canvases by ascending sortOrder, equal ones in hierarchy
// order; inside a canvas depth first, a parent before its children and
// children in order, so later siblings and deeper children are on top.
// Inactive objects are skipped with their whole branch, and so is a
// disabled root Canvas. Every object of a canvas that has a RectTransform is
// an element, and so is the root canvas's own object; objects without one
// pass their parent's rect through to their children.
//
// Costs: which objects and components make up the UI is gathered once and
// kept until GameObject::structureVersion() changes (objects created, freed,
// reparented, activated or deactivated, components added, enabled or
// disabled); a call then walks that flat list without any type lookups.
// Every field (anchors, sizes, poses, group values, raycast flags, sort
// orders, the screen size, control state) is read at each call, so the
// result is always that of a fresh walk of the tree.

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiFwd.h"

namespace pd {

class UiTree {
public:
    struct Element {
        GameObject* object = nullptr;
        /// nullptr only for a root canvas's object without one.
        RectTransform* rectTransform = nullptr;
        /// The root canvas the element belongs to (its scaleFactor() turns
        /// canvas units such as font sizes and corner radii into pixels).
        const Canvas* canvas = nullptr;
        /// Screen pixels from the bottom-left corner.
        Rect rect;
        /// Effective group values (CanvasGroup).
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        /// The state tint (Selectable::currentTint()) of every enabled
        /// control whose graphic is the Image on this object; white otherwise.
        Color tint = Color::White();
        /// A control whose graphic is the Image on this object is pressed
        /// (the renderer pushes the control in).
        bool pressed = false;
        /// The rect takes the pointer: an enabled Image, or enabled UI
        /// TextLabel, with raycastTarget; or, on an object with neither
        /// component, an enabled control (Selectable).
        bool raycastTarget = false;
    };

    /// Replaces `out` with the elements of `scene` in draw order. Reuses
    /// `out`'s capacity.
    static void Collect(const Scene& scene, std::vector<Element>& out);
    /// The same elements without the controls' state: every tint white,
    /// nothing pressed. What hit testing reads, for less work.
    static void CollectLayout(const Scene& scene, std::vector<Element>& out);
};

}  // namespace pd
