/*
 * Names the config's fields and attaches their bounds: both character templates are required, and
 * the three canvas speeds must not be negative. The pose vectors are listed without a bound.
 */
#include "game/contest/CharactersConfig.h"

#include "engine/config/TypeDescription.h"
#include "game/contest/CharacterView.h"

namespace pd {

const TypeDescription& CharactersConfig::StaticDescription() {
    using C = CharactersConfig;
    // A speed of 0 is accepted and holds its part of the pose still, since the step is dt × speed.
    // The glide clamps that step at 0, so a negative speed could do no more.
    static const TypeDescription d =
        TypeDescription::Of<C>("CharactersConfig")
            .Field("playerCharacter", &C::playerCharacter, {Bounds::RequiredTemplate<CharacterView>()})
            .Field("enemyCharacter", &C::enemyCharacter, {Bounds::RequiredTemplate<CharacterView>()})
            .Field("characterHoldingCanvasPosition", &C::characterHoldingCanvasPosition)
            .Field("characterHoldingCanvasRotation", &C::characterHoldingCanvasRotation)
            .Field("characterHoldingCanvasScale", &C::characterHoldingCanvasScale)
            .Field("canvasMovementSpeed", &C::canvasMovementSpeed, {Bounds::NonNegative()})
            .Field("canvasRotationSpeed", &C::canvasRotationSpeed, {Bounds::NonNegative()})
            .Field("canvasScaleSpeed", &C::canvasScaleSpeed, {Bounds::NonNegative()})
            .Build();
    return d;
}

}  // namespace pd
