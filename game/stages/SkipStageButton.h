#pragma once

#include "engine/core/Channel.h"

namespace pd {

class SkipStageButton {
public:
    /// Raised on click: asks the stage controller to resolve the current stage as won.
    static inline Channel<> SkipRequested{"SkipStageButton.SkipRequested"};
};

}  // namespace pd
