#pragma once
// Registers the opponent config for the opponent controller and canvas spawner.

#include "game/contest/EnemyConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class EnemyInstaller : public ConfigInstaller<EnemyConfig> {
    PD_CONFIG_ASSET(EnemyInstaller)
};

}  // namespace pd
