#pragma once
// Registers the painting config for the painting components' injection.

#include "game/painting/PaintingConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class PaintingInstaller : public ConfigInstaller<PaintingConfig> {
    PD_CONFIG_ASSET(PaintingInstaller)
};

}  // namespace pd
