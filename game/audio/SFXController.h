#pragma once

#include "engine/core/Channel.h"

namespace pd {

class SFXController {
public:
    /// Before the first tick and on each toggle.
    static inline Channel<bool> SoundEffectsEnabled{"SFXController.SoundEffectsEnabled"};
};

}  // namespace pd
