#pragma once
// One framing of the camera rig: where the rig's position node goes, how far
// behind its pivot the camera sits, how the rig is turned, the lens, and
// how fast each of these eases towards its target. Every speed is the
// fraction of the remaining gap closed per second (per tick dt × speed,
// clamped to 1): 0 freezes that quantity, dt × speed ≥ 1 jumps to it.

#include <string>

#include "engine/config/ConfigAsset.h"
#include "engine/math/Vector.h"

namespace pd {

class CameraStateConfig : public ConfigAsset {
    PD_CONFIG_ASSET(CameraStateConfig)
public:
    /// The framing's name, looked up by the camera controller ("MainMenu").
    std::string stateId;
    /// Target world position of the rig's position node, metres.
    Vec3 movementOffset{};
    /// Easing rate of the position, per second.
    float movementChangeSpeed = 0;
    /// Distance of the camera behind the rotation pivot, metres.
    float distance = 0;
    /// Easing rate of the distance, per second.
    float distanceChangeSpeed = 0;
    /// Target world rotation of the rig's rotation node, Euler degrees
    /// (z, then x, then y).
    Vec3 rotation{};
    /// Easing rate of the rotation, per second.
    float rotationChangeSpeed = 0;
    /// Target near and far clipping plane distances, metres (0 < near < far).
    Vec2 clipping{};
    /// Easing rate of both clipping planes, per second.
    float clippingChangeSpeed = 0;
    /// Target vertical field of view, degrees, between 0 and 180.
    float fieldOfView = 0;
    /// Easing rate of the field of view, per second.
    float fieldOfViewChangeSpeed = 0;
};

}  // namespace pd
