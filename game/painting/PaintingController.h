#pragma once

#include "engine/core/Channel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

class PaintingController {
public:
    /// The drag, forwarded on each OnDrag.
    static inline Channel<Vec2> ToolMoveRequested{"PaintingController.ToolMoveRequested", ChannelKind::PerTick};
    /// Hold-to-paint progress 0 to 1, every tick.
    static inline Channel<float> PaintingReadyChanged{"PaintingController.PaintingReadyChanged", ChannelKind::PerTick};
    /// Painting switched on or off.
    static inline Channel<bool> IsPaintingChanged{"PaintingController.IsPaintingChanged"};
    /// The selected colour, on every selection.
    static inline Channel<Color> ColorChanged{"PaintingController.ColorChanged"};
    /// On every finish request.
    static inline Channel<> PaintingFinished{"PaintingController.PaintingFinished"};
};

}  // namespace pd
