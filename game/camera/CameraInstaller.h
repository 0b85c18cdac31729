#pragma once
// Registers the camera config for the camera controller's injection.

#include "game/camera/CameraConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class CameraInstaller : public ConfigInstaller<CameraConfig> {
    PD_CONFIG_ASSET(CameraInstaller)
};

}  // namespace pd
