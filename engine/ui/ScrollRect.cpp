/*
 * Turns pointer movement into the content's anchored y. That y is the only scroll position kept:
 * OnTick() reads it back, adds the frame's movement and has SetScrollOffset() clamp the sum.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pd {

float ScrollRect::scrollOffset() const { return content ? content->anchoredPosition().y : 0; }

void ScrollRect::SetScrollOffset(float offset) {
    auto* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return;
    // Content shorter than the viewport gives a range of 0; std::clamp needs an upper bound not
    // below the lower.
    const float range = std::max(0.0f, content->height() - viewport->height());
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(offset, 0.0f, range)});
}

void ScrollRect::OnTick() {
    auto* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return;
    const Vec2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        _dragging = viewport->GetWorldRect().Contains(pointer);
        _last = pointer;
    }
    if (_dragging && Input::GetMouseButton()) {
        // Screen pixels to canvas units: the viewport's height in both.
        const float pixels = viewport->GetWorldRect().height;
        const float units = viewport->height();
        // With a viewport 600 pixels and 300 units high, a pointer y greater by 20 adds 10 units.
        if (pixels > 0 && units > 0) SetScrollOffset(scrollOffset() + (pointer.y - _last.y) * units / pixels);
        // Updated even at a limit, so reversing the drag scrolls at once.
        _last = pointer;
    }
    if (!Input::GetMouseButton()) _dragging = false;
}

void ScrollRect::RemapReferences(const CloneMap& map) { map.Remap(content); }

}  // namespace pd
