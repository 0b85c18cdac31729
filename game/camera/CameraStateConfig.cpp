/*
 * Lists the fields of a camera framing by name and attaches range checks to the two lens values,
 * the clipping planes and the field of view. Each check returns nothing for a good value and
 * otherwise a message that quotes the bad one. The other fields are listed without a bound.
 */
#include "game/camera/CameraStateConfig.h"

#include <optional>
#include <string>

#include "engine/config/TypeDescription.h"

namespace pd {

namespace {

/// A projection needs a near plane in front of the camera and a far plane
/// beyond it.
Bound<Vec2> ClippingPlanes() {
    return [](const Vec2& c) -> std::optional<std::string> {
        // The negated form also refuses NaN, as every comparison with NaN is false. (0.1, 100)
        // passes; (0, 100) and (5, 5) do not.
        if (!(c.x > 0 && c.y > c.x))
            return "the near plane must be above 0 and the far plane beyond it, is " + FormatTuple({c.x, c.y});
        return std::nullopt;
    };
}

// Both ends are excluded, because a perspective scale rests on the tangent of half the angle,
// which is 0 at 0 degrees and unbounded at 180.
Bound<float> OpenFieldOfView() {
    return [](const float& v) -> std::optional<std::string> {
        if (!(v > 0 && v < 180)) return "must lie between 0 and 180 degrees, is " + FormatFloat(v);
        return std::nullopt;
    };
}

}  // namespace

const TypeDescription& CameraStateConfig::StaticDescription() {
    using C = CameraStateConfig;
    static const TypeDescription d = TypeDescription::Of<C>("CameraStateConfig")
                                         .Field("stateId", &C::stateId)
                                         .Field("movementOffset", &C::movementOffset)
                                         .Field("movementChangeSpeed", &C::movementChangeSpeed)
                                         .Field("distance", &C::distance)
                                         .Field("distanceChangeSpeed", &C::distanceChangeSpeed)
                                         .Field("rotation", &C::rotation)
                                         .Field("rotationChangeSpeed", &C::rotationChangeSpeed)
                                         .Field("clipping", &C::clipping, {ClippingPlanes()})
                                         .Field("clippingChangeSpeed", &C::clippingChangeSpeed)
                                         .Field("fieldOfView", &C::fieldOfView, {OpenFieldOfView()})
                                         .Field("fieldOfViewChangeSpeed", &C::fieldOfViewChangeSpeed)
                                         .Build();
    return d;
}

}  // namespace pd
