#pragma once
// A line (or block) of text. A UI label fills its object's RectTransform on a
// canvas; a world-space label (worldSpace = true) sits at its object's
// Transform in the 3D scene, facing along the transform's forward, and has
// no rect. The text package lays out and draws both.

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace pd {

/// Where the text sits inside its rect (or around its anchor point in world space).
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLabel : public Component {
    PD_COMPONENT(TextLabel)
public:
    /// UTF-8. "\n" breaks lines.
    std::string text;
    /// Line height: canvas units for a UI label (pixels at scale 1), world
    /// units for a world-space label. Default 36.
    float fontSize = 36.0f;
    /// Default opaque near-black.
    Color color{0.13f, 0.13f, 0.15f, 1.0f};
    TextAlignment alignment = TextAlignment::Center;
    /// Drawn in the 3D scene at the Transform instead of on a canvas. Default false.
    bool worldSpace = false;
    /// The label's rect takes the pointer like an Image. Default false, so
    /// labels laid over the game never swallow taps; a label inside a button
    /// needs no target of its own, the button's image takes the tap.
    bool raycastTarget = false;

    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace pd
