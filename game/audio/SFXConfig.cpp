/*
 * Describes the five clips by field name, each with the same required-clip bound, so every missing
 * clip gets a problem of its own.
 */
#include "game/audio/SFXConfig.h"

#include "game/audio/AudioClipBounds.h"

namespace pd {

const TypeDescription& SFXConfig::StaticDescription() {
    using C = SFXConfig;
    // Built on the first call and kept, so the returned reference stays good for later callers.
    static const TypeDescription d = TypeDescription::Of<C>("SFXConfig")
                                         .Field("tapPositive", &C::tapPositive, {RequiredClip()})
                                         .Field("tapNegative", &C::tapNegative, {RequiredClip()})
                                         .Field("tapPurchase", &C::tapPurchase, {RequiredClip()})
                                         .Field("stageSuccess", &C::stageSuccess, {RequiredClip()})
                                         .Field("stageFailure", &C::stageFailure, {RequiredClip()})
                                         .Build();
    return d;
}

}  // namespace pd
