#pragma once
// A coloured rectangle, optionally textured, filling its object's
// RectTransform. Drawn when enabled, with
//   colour = color × the tint of a control using it (Selectable) × group alpha
// (see UiTree for the resolved values per element).

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace pd {

class Image : public Component {
    PD_COMPONENT(Image)
public:
    /// Stretched over the rect; none draws a plain colour. Default none.
    std::shared_ptr<Texture> sprite;
    /// Multiplies the sprite (straight alpha). Default opaque white.
    Color color = Color::White();
    /// The rect takes the pointer (blocks what lies beneath, and passes a
    /// press to the nearest control on it or its parents). Default true.
    bool raycastTarget = true;
    /// Radius of the rounded corners in canvas units; 0 = square. Clamped by
    /// the renderer to half the shorter side. Default 0.
    float cornerRadius = 0.0f;
};

}  // namespace pd
