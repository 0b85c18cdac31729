#pragma once
// The channel of PhysicalButtonController.

#include "engine/core/Channel.h"
#include "engine/input/KeyCode.h"

namespace pd {

struct PhysicalButtonControllerChannels {
    /// A handled key went down (the back key only when the publisher SDK did
    /// not consume it).
    static inline Channel<KeyCode> ButtonPressed{"PhysicalButtonController.ButtonPressed"};
};

}  // namespace pd
