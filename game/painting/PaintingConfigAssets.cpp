// Field descriptions of the painting assets.

#include "game/painting/InputConfig.h"
#include "game/painting/PaintingConfig.h"

namespace pd {

// The bounds protect code that uses the values. paintActivateDelay must be above zero because
// PaintingController divides the tick time by it, while a toolTipBendSpeed of zero is allowed and
// merely stops the tip from bending and straightening. Each move limit holds a minimum and a
// maximum, so its two parts are checked against each other: (-1, 1) passes and (1, -1) does not.
const TypeDescription& PaintingConfig::StaticDescription() {
    using C = PaintingConfig;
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
            .Build();
    return d;
}

// Describe supplies the whole description from the installer type, so no fields are listed here.
const TypeDescription& PaintingInstaller::StaticDescription() {
    static const TypeDescription d = Describe<PaintingInstaller>("PaintingInstaller");
    return d;
}

// The builder is closed straight after the type name, so InputConfig is described without fields.
const TypeDescription& InputConfig::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<InputConfig>("InputConfig").Build();
    return d;
}

// Follows the painting installer: built on the first call, then returned by reference to the same
// object.
const TypeDescription& InputInstaller::StaticDescription() {
    static const TypeDescription d = Describe<InputInstaller>("InputInstaller");
    return d;
}

}  // namespace pd
