#pragma once
// A scrolling area: its own rect is the viewport, `content` (a child, its
// top pinned to the viewport's top) slides up and down under a drag that
// starts inside the viewport, within the content's height. Nothing clips
// what lies outside the viewport; place the area where that does not show
// (under an opaque header, off the screen's edge).

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace pd {

class RectTransform;

class ScrollRect : public Component {
    PD_COMPONENT(ScrollRect)
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o) : Component(o), content(o.content) {}

    /// The sliding child; nullptr: nothing scrolls.
    RectTransform* content = nullptr;

    /// How far the content is scrolled, in canvas units (0: its top at the viewport's top).
    float scrollOffset() const;
    /// Scrolls to `offset`, kept within 0 … content height − viewport height.
    void SetScrollOffset(float offset);

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnTick() override;

private:
    bool _dragging = false;
    Vec2 _last{};
};

}  // namespace pd
