/*
 * Walks the children once with a running y, writing each active row's placement and finally its
 * own height.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pd {

void VerticalLayoutGroup::Arrange() {
    float y = padding;
    bool any = false;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        if (any) y += spacing;
        any = true;
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta.x = 0;
        rect->SetAnchoredPosition({0, -y});
        y += rect->sizeDelta.y;
    }
    // Two rows of 40 with spacing 10 and padding 5 sit at -5 and -55, giving a height of 100.
    if (auto* own = GetComponent<RectTransform>()) own->sizeDelta.y = y + padding;
}

}  // namespace pd
