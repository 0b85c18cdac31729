/*
 * Builds the table that ties the painting config's fields to their names and, for some of them, to
 * bounds on the value. A bound is a function that returns nothing for an acceptable value and the
 * message to report otherwise. The local helpers supply the bounds for the paint dab, and the
 * shared Bounds helpers supply the rest.
 */
#include "game/painting/PaintingConfig.h"

#include <optional>
#include <string>

#include "engine/config/TypeDescription.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintableCanvasView.h"

namespace pd {

namespace {

/// A dab wider than the whole reference canvas paints nothing sensible.
Bound<float> DabRadius() {
    return [](const float& r) -> std::optional<std::string> {
        // Written as a negated range test so that NaN, which fails both comparisons, is refused as
        // well. 0 is refused, 0.1 and 512 pass, 512.5 is refused.
        if (!(r > 0 && r <= 512)) return "must be above 0 and at most 512 (pixels of a 512-pixel-wide canvas)";
        return std::nullopt;
    };
}

Bound<float> UnitInterval() {
    return [](const float& v) -> std::optional<std::string> {
        // Both ends are allowed: 0 and 1 pass and 1.01 does not. NaN is refused because no
        // comparison with it holds.
        if (!(v >= 0 && v <= 1)) return "must lie in [0, 1]";
        return std::nullopt;
    };
}

}  // namespace

const TypeDescription& PaintingConfig::StaticDescription() {
    using C = PaintingConfig;
    // Built on the first call and shared by later ones; C++ makes this initialisation thread-safe.
    // A field listed without bounds, such as toolMoveSpeed, gets no value check from this table.
    static const TypeDescription d =
        TypeDescription::Of<C>("PaintingConfig")
            .Field("colors", &C::colors)
            .Field("paintCanvasTemplate", &C::paintCanvasTemplate, {Bounds::RequiredTemplate<PaintableCanvasView>()})
            .Field("paintTemplate", &C::paintTemplate, {Bounds::RequiredTemplate<PaintColorView>()})
            .Field("paintableCanvasMaterial", &C::paintableCanvasMaterial)
            .Field("toolRotation", &C::toolRotation)
            .Field("toolMoveSpeed", &C::toolMoveSpeed)
            .Field("toolMoveLimitHorizontal", &C::toolMoveLimitHorizontal, {Bounds::MinNotAboveMax()})
            .Field("toolMoveLimitVertical", &C::toolMoveLimitVertical, {Bounds::MinNotAboveMax()})
            .Field("toolDistanceChange", &C::toolDistanceChange)
            .Field("toolDistanceChangeAnimation", &C::toolDistanceChangeAnimation)
            .Field("toolRotationChangeHorizontal", &C::toolRotationChangeHorizontal)
            .Field("toolRotationChangeVertical", &C::toolRotationChangeVertical)
            .Field("toolTipBendRatio", &C::toolTipBendRatio)
            .Field("toolTipBendSpeed", &C::toolTipBendSpeed, {Bounds::NonNegative()})
            .Field("paintBlobAppearAnimation", &C::paintBlobAppearAnimation)
            .Field("paintActivateDelay", &C::paintActivateDelay, {Bounds::Positive()})
            .Field("paintDecalRadius", &C::paintDecalRadius, {DabRadius()})
            .Field("paintDecalHardness", &C::paintDecalHardness, {UnitInterval()})
            .Build();
    return d;
}

}  // namespace pd
