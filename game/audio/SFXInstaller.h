#pragma once
// Registers the sound-effects config for the sound-effects controller's injection.

#include "game/audio/SFXConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class SFXInstaller : public ConfigInstaller<SFXConfig> {
    PD_CONFIG_ASSET(SFXInstaller)
};

}  // namespace pd
