#pragma once
// Registers the characters config for the characters controller.

#include "game/contest/CharactersConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class CharactersInstaller : public ConfigInstaller<CharactersConfig> {
    PD_CONFIG_ASSET(CharactersInstaller)
};

}  // namespace pd
