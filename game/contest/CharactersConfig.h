#pragma once
// The contestants' characters and the pose the winner's canvas takes while
// the winner holds it up. The rotation is Euler degrees (z, then x, then y
// about the world axes).

#include "engine/config/ConfigAsset.h"
#include "engine/config/Template.h"
#include "engine/math/Vector.h"

namespace pd {

class CharacterView;

class CharactersConfig : public ConfigAsset {
    PD_CONFIG_ASSET(CharactersConfig)
public:
    /// The player's and the opponent's character.
    Template<CharacterView> playerCharacter;
    Template<CharacterView> enemyCharacter;
    /// World position, orientation and local scale of the winner's canvas.
    Vec3 characterHoldingCanvasPosition{};
    Vec3 characterHoldingCanvasRotation{};
    Vec3 characterHoldingCanvasScale = Vec3::One();
    /// Rates of the approaches, per second; not negative. Default 3 each.
    float canvasMovementSpeed = 3;
    float canvasRotationSpeed = 3;
    float canvasScaleSpeed = 3;
};

}  // namespace pd
