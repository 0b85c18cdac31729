#pragma once
// The game's remotely configurable features, in a fixed order, with their
// built-in states as authored. One shared asset for the whole process: the
// states the remote-configuration controller writes in the loading scene
// are the states the game scene's components read.

#include <string_view>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "game/publisher/ZelkConfigurableFeature.h"

namespace pd {

class ZelkRemoteConfig : public ConfigAsset {
    PD_CONFIG_ASSET(ZelkRemoteConfig)
public:
    /// The features in order. States change at run time; the order never does.
    std::vector<ZelkConfigurableFeature> configurableFeatures;

    /// The state of the first feature with this id (exact comparison); false when none has it.
    bool IsFeatureEnabled(std::string_view featureId) const;
    /// Every feature with this id takes `value`; nothing happens when none has it.
    void SetFeatureState(std::string_view featureId, bool value);
};

}  // namespace pd
