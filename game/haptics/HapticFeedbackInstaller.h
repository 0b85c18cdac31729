#pragma once
// Registers the haptic feedback config for the haptic feedback controller's
// injection.

#include "game/haptics/HapticFeedbackConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class HapticFeedbackInstaller : public ConfigInstaller<HapticFeedbackConfig> {
    PD_CONFIG_ASSET(HapticFeedbackInstaller)
};

}  // namespace pd
