/*
 * Points a cloned rig at its own nodes and camera through the clone map, and announces the rig on
 * start.
 */
#include "game/camera/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"

namespace pd {

void CameraView::RemapReferences(const CloneMap& map) {
    map.Remap(positionTransform);
    map.Remap(rotationTransform);
    map.Remap(distanceTransform);
    map.Remap(cameraObject);
}

void CameraView::OnStart() { CameraSpawned.Raise(this); }

}  // namespace pd
