#pragma once
// Registers the input config for the input controller's injection.

#include "game/painting/InputConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class InputInstaller : public ConfigInstaller<InputConfig> {
    PD_CONFIG_ASSET(InputInstaller)
};

}  // namespace pd
