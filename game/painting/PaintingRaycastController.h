#pragma once
// Puts paint on the canvas: keeps the ray painter's two end points 0.1
// world units on either side of the tool root along the world z axis, and
// enables the ray painter exactly while painting is on.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace pd {

class RayPainter;

class PaintingRaycastController : public Component {
    PD_COMPONENT(PaintingRaycastController)
public:
    Transform* raycastStart = nullptr;  ///< the ray painter's first point
    Transform* raycastEnd = nullptr;    ///< the ray painter's second point

    void RemapReferences(const CloneMap& map) override;
    void OnPaintingChanged(bool isPainting);
    void OnBrushWorldPositionChanged(Vec3 position);

protected:
    /// Finds the ray painter (own object or nearest parent), gives it the
    /// two points and disables it.
    void OnAttach() override;

private:
    RayPainter* _raycaster = nullptr;
};

}  // namespace pd
