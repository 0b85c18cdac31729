#pragma once
// The config assets the in-game inspector shows, in order. Adding an asset
// to the inspector is one more name in its content file.

#include <vector>

#include "engine/config/ConfigAsset.h"

namespace pd {

class ScriptableInspectorConfig : public ConfigAsset {
    PD_CONFIG_ASSET(ScriptableInspectorConfig)
public:
    /// Any config assets of the game, by name; none may be missing.
    std::vector<ConfigAsset*> configs;
};

}  // namespace pd
