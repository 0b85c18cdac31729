#pragma once
// A named list of stages in play order.

#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "game/stages/StageConfig.h"

namespace pd {

class StagesSet : public ConfigAsset {
    PD_CONFIG_ASSET(StagesSet)
public:
    std::string setId = "Control";     ///< name the installer chooses the set by
    std::vector<StageConfig*> stages;  ///< the stages, in play order
};

}  // namespace pd
