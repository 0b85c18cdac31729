#pragma once
// Registers the reveal config for the reveal controller.

#include "game/contest/RevealingConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class RevealingInstaller : public ConfigInstaller<RevealingConfig> {
    PD_CONFIG_ASSET(RevealingInstaller)
};

}  // namespace pd
