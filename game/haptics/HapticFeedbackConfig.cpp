/*
 * Describes the haptics settings to the config system, building the description once and reusing
 * it. Only the interval carries a bound: 0 is accepted and means an unforced pulse is never held
 * back by the one before it.
 */
#include "game/haptics/HapticFeedbackConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& HapticFeedbackConfig::StaticDescription() {
    using C = HapticFeedbackConfig;
    static const TypeDescription d =
        TypeDescription::Of<C>("HapticFeedbackConfig")
            .Field("minimumHapticInterval", &C::minimumHapticInterval, {Bounds::NonNegative()})
            .Field("stageFinishedSuccess", &C::stageFinishedSuccess)
            .Field("stageFinishedFailure", &C::stageFinishedFailure)
            .Field("uiButtonPressed", &C::uiButtonPressed)
            .Field("brushMovement", &C::brushMovement)
            .Field("stageFinishedParticles", &C::stageFinishedParticles)
            .Build();
    return d;
}

}  // namespace pd
