#pragma once
// Registers the display config for the display controller's injection.

#include "game/contest/DisplayConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class DisplayInstaller : public ConfigInstaller<DisplayConfig> {
    PD_CONFIG_ASSET(DisplayInstaller)
};

}  // namespace pd
