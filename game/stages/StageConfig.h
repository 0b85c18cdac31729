#pragma once
// One stage of a stage set. It has no fields: it is the stage's identity,
// passed with every spawn request. What a stage shows follows from its
// index (the display item is the index modulo the item count).

#include "engine/config/ConfigAsset.h"

namespace pd {

class StageConfig : public ConfigAsset {
    PD_CONFIG_ASSET(StageConfig)
};

}  // namespace pd
