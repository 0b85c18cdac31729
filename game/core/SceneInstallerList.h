#pragma once
// The installers a scene runs at load, in order. Authored per scene so a
// designer can swap an installer (another stage list, say) without code.

#include <vector>

#include "packages/di/DiContainer.h"

namespace pd {

class SceneInstallerList : public ConfigAsset {
    PD_CONFIG_ASSET(SceneInstallerList)
public:
    std::vector<Installer*> installers;
};

}  // namespace pd
