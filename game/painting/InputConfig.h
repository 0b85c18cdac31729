#pragma once
// The input subsystem's config asset. It has no fields; its installer
// registers it so the input controller's injected field is filled.

#include "engine/config/ConfigAsset.h"

namespace pd {

class InputConfig : public ConfigAsset {
    PD_CONFIG_ASSET(InputConfig)
};

}  // namespace pd
