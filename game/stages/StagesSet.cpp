/*
 * Builds the description of a stage set once. The bound on stages concerns missing entries only;
 * an empty list is caught by StagesInstaller, and just for the chosen set.
 */
#include "game/stages/StagesSet.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& StagesSet::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<StagesSet>("StagesSet")
                                         .Field("setId", &StagesSet::setId)
                                         .Field("stages", &StagesSet::stages, {Bounds::NoneMissing<StageConfig>()})
                                         .Build();
    return d;
}

}  // namespace pd
