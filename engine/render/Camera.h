#pragma once
// A perspective view of the scene. It looks along its transform's forward
// (+z), with its up (+y) up on screen; scale is ignored. Screen coordinates
// are pixels from the bottom-left corner of the screen.

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace pd {

class Camera : public Component {
    PD_COMPONENT(Camera)
public:
    /// Vertical field of view in degrees. Default 60.
    float fieldOfView = 60.0f;
    /// Distances along the view, in world units. Defaults 0.3 and 1000.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// On a screen narrower than this width / height the vertical field of
    /// view widens so the view is as wide as it is at this aspect (a tall
    /// phone sees what a reference-shaped one sees, and more above and
    /// below). 0, the default, keeps the vertical field of view.
    float narrowestAspect = 0.0f;
    /// What the frame is cleared to. Default a soft warm grey.
    Color backgroundColor{0.93f, 0.89f, 0.84f, 1.0f};

    /// Width / height: the screen's unless set with SetAspect().
    float aspect() const;
    /// Fixes the aspect (values ≤ 0 are ignored); ResetAspect() goes back to the screen's.
    void SetAspect(float a);
    void ResetAspect() { _aspectOverride = 0.0f; }

    /// The vertical field of view in degrees this frame uses: fieldOfView,
    /// widened where the aspect is below narrowestAspect.
    float effectiveFieldOfView() const;

    /// World to view space; view space looks down −z (the GL convention).
    Mat4 viewMatrix() const;
    /// View to clip space, depth mapped to [−1, 1].
    Mat4 projectionMatrix() const;

    /// Screen pixels (from the bottom-left) of a world point, and in z its
    /// distance in front of the camera along the view direction (negative
    /// behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at screen pixel (x, y) and distance z along the view.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The ray from the near plane through a screen pixel, direction unit length.
    Ray ScreenPointToRay(Vec2 pixels) const;

    /// The first Camera, in hierarchy order of the active scene, that is
    /// enabled and whose object is active in the hierarchy; nullptr if none.
    static Camera* main();

private:
    float _aspectOverride = 0.0f;
};

}  // namespace pd
