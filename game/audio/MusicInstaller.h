#pragma once
// Registers the music config for the music controller's injection.

#include "game/audio/MusicConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class MusicInstaller : public ConfigInstaller<MusicConfig> {
    PD_CONFIG_ASSET(MusicInstaller)
};

}  // namespace pd
