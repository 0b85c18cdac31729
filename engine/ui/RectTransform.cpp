/*
 * Computes UI rects by passing a layout space down the parent chain, from the screen or the root
 * canvas to the object asked for. Walk recurses to the top first, then lets each RectTransform
 * resolve itself inside the space its parent returned. SpaceOf wraps that walk, and size, SetSize
 * and GetWorldRect build on it, so each call costs a trip through all parents.
 */
#include "engine/ui/RectTransform.h"

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace pd {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

RectTransform::Space ScreenSpace() {
    return {{0, 0}, {1, 1}, {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

// The space of `o`'s children, and whether a root Canvas was met on the way
// down (only the top-most Canvas of a branch is a root).
RectTransform::Space Walk(const GameObject& o, bool& underCanvas) {
    // Parents go first so that the top-most Canvas sets underCanvas; a nested Canvas is then laid
    // out by its RectTransform like any other object.
    const GameObject* parent = o.parentObject();
    const RectTransform::Space parentSpace = parent ? Walk(*parent, underCanvas) : ScreenSpace();
    if (!underCanvas) {
        if (const Canvas* canvas = o.GetComponent<Canvas>()) {
            underCanvas = true;
            return canvas->space();
        }
    }
    if (const RectTransform* rt = o.GetComponent<RectTransform>()) return rt->Resolve(parentSpace);
    return parentSpace;
}
}  // namespace

Rect RectTransform::Space::ScreenRect() const {
    return Rect::FromCorners(origin + Mul(scale, rect.min()), origin + Mul(scale, rect.max()));
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 old = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, old.z});
}

RectTransform::Space RectTransform::Resolve(const Space& parent) const {
    const Vec2 parentMin = parent.rect.min(), parentSize = parent.rect.size();
    const Vec2 aMin = parentMin + Mul(anchorMin, parentSize);
    const Vec2 aMax = parentMin + Mul(anchorMax, parentSize);
    const Vec2 span = aMax - aMin;
    const Vec2 sz = span + sizeDelta;
    // In a 720 wide parent starting at 0, anchors 0..1, pivot 0.5 and sizeDelta -40 give a span of
    // 720, a size of 680 and a pivot at 360 plus the offset.
    const Vec2 pivotAt = aMin + Mul(span, pivot) + anchoredPosition();
    const Vec3 s = transform().localScale();

    Space out;
    out.origin = parent.origin + Mul(parent.scale, pivotAt);
    out.scale = Mul(parent.scale, {s.x, s.y});
    // Measured from the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
    out.rect = {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
    return out;
}

RectTransform::Space RectTransform::SpaceOf(const GameObject& object) {
    bool underCanvas = false;
    return Walk(object, underCanvas);
}

void RectTransform::SetSize(Vec2 size) {
    const GameObject* parent = gameObject().parentObject();
    const Vec2 parentSize = (parent ? SpaceOf(*parent) : ScreenSpace()).rect.size();
    // Inverts the size formula in Resolve: 680 wanted across a stretched 720 parent stores -40.
    sizeDelta = size - Mul(anchorMax - anchorMin, parentSize);
}

Vec2 RectTransform::size() const { return SpaceOf(gameObject()).rect.size(); }

Rect RectTransform::GetWorldRect() const { return SpaceOf(gameObject()).ScreenRect(); }

}  // namespace pd
