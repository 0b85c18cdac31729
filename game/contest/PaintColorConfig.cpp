/*
 * Describes the two colour fields by name, with no bounds on either.
 */
#include "game/contest/PaintColorConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& PaintColorConfig::StaticDescription() {
    // A function-local static, so the description is built on the first call and shared by later
    // ones.
    static const TypeDescription d = TypeDescription::Of<PaintColorConfig>("PaintColorConfig")
                                         .Field("color", &PaintColorConfig::color)
                                         .Field("MaterialColor", &PaintColorConfig::MaterialColor)
                                         .Build();
    return d;
}

}  // namespace pd
