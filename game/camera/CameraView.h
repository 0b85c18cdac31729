#pragma once
// The camera rig in the scene: a position node, a rotation node under it, a
// distance node under that and the camera on (or under) the distance node.
// The rig looks at the position node's point from the distance node's
// offset, along the rotation node's forward axis. Before its first tick it
// announces itself on CameraSpawned, so the camera controller can drive it.

#include "engine/scene/Component.h"
#include "game/camera/CameraViewChannels.h"

namespace pd {

class Camera;
class Transform;

class CameraView : public Component, public CameraViewChannels {
    PD_COMPONENT(CameraView)
public:
    /// Moved to the framing's world position.
    Transform* positionTransform = nullptr;
    /// Turned to the framing's world rotation.
    Transform* rotationTransform = nullptr;
    /// Kept at local (0, 0, −distance).
    Transform* distanceTransform = nullptr;
    /// Its field of view and clipping planes follow the framing.
    Camera* cameraObject = nullptr;

    void RemapReferences(const CloneMap& map) override;

protected:
    /// Raises CameraSpawned with itself.
    void OnStart() override;
};

}  // namespace pd
