#pragma once
// The channel of PaintingToolView.

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

struct PaintingToolViewChannels {
    /// The tool root's world position, after every accepted move.
    static inline Channel<Vec3> WorldPositionChanged{"PaintingToolView.WorldPositionChanged", ChannelKind::PerTick};
};

}  // namespace pd
