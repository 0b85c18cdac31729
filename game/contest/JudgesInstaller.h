#pragma once
// Registers the judging config for the judges controller.

#include "game/contest/JudgesConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class JudgesInstaller : public ConfigInstaller<JudgesConfig> {
    PD_CONFIG_ASSET(JudgesInstaller)
};

}  // namespace pd
