#pragma once
// The channels of PaintColorView (one paint blob).

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

class PaintColorConfig;

struct PaintColorViewChannels {
    /// The blob's colour, first, when it is tapped.
    static inline Channel<PaintColorConfig*> RequestColorSelect{"PaintColorView.RequestColorSelect"};
    /// The blob's world position, second, when it is tapped.
    static inline Channel<Vec3> PaintTouched{"PaintColorView.PaintTouched"};
};

}  // namespace pd
