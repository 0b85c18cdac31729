/*
 * Couples the ray painter to two events: brush movement places its end points, and the painting
 * state enables or disables it.
 */
#include "game/painting/PaintingRaycastController.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/painting/PaintingToolViewChannels.h"
#include "packages/meshpaint/RayPainter.h"

namespace pd {

// Passes both references through the clone map so that a copied hierarchy can use its own points.
void PaintingRaycastController::RemapReferences(const CloneMap& map) {
    map.Remap(raycastStart);
    map.Remap(raycastEnd);
}

void PaintingRaycastController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintingRaycastController::OnBrushWorldPositionChanged>(PaintingToolViewChannels::WorldPositionChanged,
                                                                      this);
    subs.Add<&PaintingRaycastController::OnPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
    _raycaster = GetComponentInParent<RayPainter>();
    if (_raycaster) {
        // Handed over once; later moves act on these same transforms.
        _raycaster->pointA = raycastStart;
        _raycaster->pointB = raycastEnd;
        // Painting begins switched off, and IsPaintingChanged is raised only on a change, so no
        // initial false would arrive to disable the painter.
        _raycaster->SetEnabled(false);
    }
}

void PaintingRaycastController::OnPaintingChanged(bool isPainting) {
    if (_raycaster) _raycaster->SetEnabled(isPainting);
}

void PaintingRaycastController::OnBrushWorldPositionChanged(Vec3 position) {
    // A tool root at z = 2 puts the points at 1.9 and 2.1.
    if (raycastStart) raycastStart->SetPosition(position + Vec3{0, 0, -1} * 0.1f);
    if (raycastEnd) raycastEnd->SetPosition(position + Vec3{0, 0, 1} * 0.1f);
}

}  // namespace pd
