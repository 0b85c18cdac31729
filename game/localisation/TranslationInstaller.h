#pragma once
// Registers the translation table for the language controller's injection.

#include "game/localisation/TranslationConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class TranslationInstaller : public ConfigInstaller<TranslationConfig> {
    PD_CONFIG_ASSET(TranslationInstaller)
};

}  // namespace pd
