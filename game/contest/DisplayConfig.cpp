/*
 * Requires at least one item and no missing entry, so that the stage number modulo the item count
 * has a divisor and picks a real item.
 */
#include "game/contest/DisplayConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& DisplayConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<DisplayConfig>("DisplayConfig")
            .Field("items", &DisplayConfig::items,
                   {Bounds::NonEmpty<DisplayItemConfig*>(), Bounds::NoneMissing<DisplayItemConfig>()})
            .Build();
    return d;
}

}  // namespace pd
