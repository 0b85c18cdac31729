#pragma once

#include "engine/core/Channel.h"

namespace pd {

class MusicController {
public:
    /// Before the first tick and on each toggle.
    static inline Channel<bool> MusicEnabled{"MusicController.MusicEnabled"};
};

}  // namespace pd
