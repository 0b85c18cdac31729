#pragma once

#include "engine/core/Channel.h"

namespace pd {

class ContinueButton {
public:
    /// Raised on click: asks for the next stage once the stage-finished screen's guard time has run out.
    static inline Channel<> RequestNextStage{"ContinueButton.RequestNextStage"};
};

}  // namespace pd
