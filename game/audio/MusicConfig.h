#pragma once
// The music of the game: one theme, played for as long as the scene runs.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/config/ConfigAsset.h"

namespace pd {

class MusicConfig : public ConfigAsset {
    PD_CONFIG_ASSET(MusicConfig)
public:
    /// Started once, at the music controller's first tick; required.
    std::shared_ptr<AudioClip> theme;
};

}  // namespace pd
