#pragma once

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

class PaintColorConfig;

class PaintColorView {
public:
    /// A paint blob was tapped: its colour (first).
    static inline Channel<PaintColorConfig*> RequestColorSelect{"PaintColorView.RequestColorSelect"};
    /// A paint blob was tapped: its world position (second).
    static inline Channel<Vec3> PaintTouched{"PaintColorView.PaintTouched"};
};

}  // namespace pd
