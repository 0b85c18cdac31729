#pragma once
// The channel of SkipStageButton.

#include "engine/core/Channel.h"

namespace pd {

struct SkipStageButtonChannels {
    /// On click: resolve the current stage as won.
    static inline Channel<> SkipRequested{"SkipStageButton.SkipRequested"};
};

}  // namespace pd
