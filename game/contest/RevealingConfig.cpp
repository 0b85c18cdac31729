/*
 * Describes the reveal's poses and rates by field name, so that each name is tied to its member in
 * one place.
 */
#include "game/contest/RevealingConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& RevealingConfig::StaticDescription() {
    using C = RevealingConfig;
    // Only the two rates are bounded: RevealingController multiplies them by the frame time, and a
    // negative rate would give a negative step. Positions and rotations may take any value.
    static const TypeDescription d = TypeDescription::Of<C>("RevealingConfig")
                                         .Field("revealPositionLeft", &C::revealPositionLeft)
                                         .Field("revealRotationLeft", &C::revealRotationLeft)
                                         .Field("revealPositionRight", &C::revealPositionRight)
                                         .Field("revealRotationRight", &C::revealRotationRight)
                                         .Field("movementSpeed", &C::movementSpeed, {Bounds::NonNegative()})
                                         .Field("rotateSpeed", &C::rotateSpeed, {Bounds::NonNegative()})
                                         .Build();
    return d;
}

}  // namespace pd
