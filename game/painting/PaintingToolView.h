#pragma once

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

class PaintingToolView {
public:
    /// The tool root's world position after each accepted move.
    static inline Channel<Vec3> WorldPositionChanged{"PaintingToolView.WorldPositionChanged", ChannelKind::PerTick};
};

}  // namespace pd
