#pragma once
// The reveal: where the two canvases glide when painting is finished, and
// how fast. Rotations are Euler degrees (z, then x, then y about the world
// axes) of the canvases before the first tap; the tap adds a half turn
// about the vertical (180 to y).

#include "engine/config/ConfigAsset.h"
#include "engine/math/Vector.h"

namespace pd {

class RevealingConfig : public ConfigAsset {
    PD_CONFIG_ASSET(RevealingConfig)
public:
    /// World position of the player's canvas.
    Vec3 revealPositionLeft{};
    /// Orientation of the player's canvas before the flip.
    Vec3 revealRotationLeft{};
    /// World position of the opponent's canvas.
    Vec3 revealPositionRight{};
    /// Orientation of the opponent's canvas before the flip.
    Vec3 revealRotationRight{};
    /// Rate of the positional approach, per second; not negative. Default 1.
    float movementSpeed = 1;
    /// Rate of the rotational approach, per second; not negative. Default 5.
    float rotateSpeed = 5;
};

}  // namespace pd
