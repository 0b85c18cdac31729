/*
 * Describes the HUD numbers by field name and bounds, built once on the first call. A
 * tutorialStage of 0 is within bounds, a confettiDelayTime of 0 is not, and confettiStartingTimer
 * is declared without bounds.
 */
#include "game/stages/StageHudConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& StageHudConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<StageHudConfig>("StageHudConfig")
            .Field("tutorialStage", &StageHudConfig::tutorialStage, {Bounds::NonNegativeInt()})
            .Field("confettiStartingTimer", &StageHudConfig::confettiStartingTimer)
            .Field("confettiDelayTime", &StageHudConfig::confettiDelayTime, {Bounds::Positive()})
            .Build();
    return d;
}

}  // namespace pd
