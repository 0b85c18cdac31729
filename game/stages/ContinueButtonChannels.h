#pragma once
// The channel of ContinueButton.

#include "engine/core/Channel.h"

namespace pd {

struct ContinueButtonChannels {
    /// On a click once the button's guard time has run out: the next stage.
    static inline Channel<> RequestNextStage{"ContinueButton.RequestNextStage"};
};

}  // namespace pd
