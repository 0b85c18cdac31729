/*
 * Supplies the input config's type description, which lists no fields and is built once, on the
 * first call.
 */
#include "game/painting/InputConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& InputConfig::StaticDescription() {
    static const TypeDescription d = TypeDescription::Of<InputConfig>("InputConfig").Build();
    return d;
}

}  // namespace pd
