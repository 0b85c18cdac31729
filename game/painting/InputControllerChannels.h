#pragma once
// The channel of InputController.

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

struct InputControllerChannels {
    /// The pointer's movement since the last tick in screen heights, every
    /// tick it is held except the tick it went down.
    static inline Channel<Vec2> OnDrag{"InputController.OnDrag", ChannelKind::PerTick};
};

}  // namespace pd
