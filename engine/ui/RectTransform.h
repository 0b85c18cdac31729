#pragma once
// The rectangle of a UI element, next to the object's Transform.
//
// Layout, in canvas units (pixels of the 720 × 1280 reference layout):
// - anchorMin / anchorMax (0..1 each) pick two points of the parent's rect;
//   equal anchors pin the element to one point, different ones stretch it.
// - sizeDelta is the size beyond the anchors: with equal anchors it is the
//   size itself; with anchors 0..1 a sizeDelta of 0 fills the parent.
// - pivot (0..1) is the point of the element that sits at the anchored
//   position and around which it scales.
// - The anchored position IS the Transform's localPosition x and y: the
//   offset of the pivot from the anchor point (the pivot-weighted blend of
//   the two anchors). Moving the Transform moves the rect.
// - The Transform's localScale x and y scale the rect, and every child, about
//   the pivot. Rotation and z are ignored by the layout.
// The parent rect is the nearest parent with a RectTransform, or the canvas
// when the nearest such parent is the root Canvas's object; objects without a
// RectTransform in between pass their parent's rect through. Outside any
// canvas the parent rect is the screen at scale 1.
//
// Nothing is cached: every query resolves the chain of parents, so changes
// to anchors, sizes, transforms or the screen size show at once.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace pd {

class RectTransform : public Component {
    PD_COMPONENT(RectTransform)
public:
    /// Defaults: anchors and pivot at the centre, 100 × 100 units.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    /// A resolved layout space: a point p of the element's local space (canvas
    /// units, origin at its pivot) lands on screen at origin + scale ⊙ p, and
    /// `rect` is the element's rect in that local space.
    struct Space {
        Vec2 origin{};
        Vec2 scale{1.0f, 1.0f};
        Rect rect{};
        /// `rect` on screen, in pixels from the bottom-left corner.
        Rect ScreenRect() const;
    };

    /// The Transform's localPosition x and y.
    Vec2 anchoredPosition() const;
    /// Writes localPosition x and y (z is kept).
    void SetAnchoredPosition(Vec2 p);
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// Sets sizeDelta so that the rect measures `size` canvas units in its
    /// current parent (for stretched anchors this depends on the parent).
    void SetSize(Vec2 size);
    /// The rect's size in canvas units, before any scale.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }

    /// The rect in screen pixels from the bottom-left corner, with the canvas
    /// scale and every scale of the chain applied. A negative scale mirrors
    /// the rect; the result always has width and height ≥ 0.
    Rect GetWorldRect() const;

    /// This element's space inside `parent` (the space of its parent rect).
    Space Resolve(const Space& parent) const;
    /// The space an object's children are laid out in: the root Canvas's space
    /// for its object, the resolved space of the object's RectTransform, or,
    /// for an object without one, its parent's (the screen at the top).
    static Space SpaceOf(const GameObject& object);
};

}  // namespace pd
