#pragma once
// The display items in the order stages use them (the stage number modulo
// the item count picks one).

#include <vector>

#include "engine/config/ConfigAsset.h"
#include "game/contest/DisplayItemConfig.h"

namespace pd {

class DisplayConfig : public ConfigAsset {
    PD_CONFIG_ASSET(DisplayConfig)
public:
    /// At least one item.
    std::vector<DisplayItemConfig*> items;
};

}  // namespace pd
