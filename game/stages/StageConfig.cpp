/*
 * Builds the type's field-less description on the first call and returns that same object
 * afterwards.
 */
#include "game/stages/StageConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& StageConfig::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<StageConfig>("StageConfig").Build();
    return d;
}

}  // namespace pd
