#pragma once
// Registers the feature list for the feature-gated objects' injection.

#include "game/publisher/ZelkRemoteConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class ZelkRemoteConfigInstaller : public ConfigInstaller<ZelkRemoteConfig> {
    PD_CONFIG_ASSET(ZelkRemoteConfigInstaller)
};

}  // namespace pd
