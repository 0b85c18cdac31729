#pragma once
// The channels of PaintingController.

#include "engine/core/Channel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

struct PaintingControllerChannels {
    /// The drag vector, unchanged, once per OnDrag.
    static inline Channel<Vec2> ToolMoveRequested{"PaintingController.ToolMoveRequested", ChannelKind::PerTick};
    /// The hold-to-paint timer (0..1), every tick.
    static inline Channel<float> PaintingReadyChanged{"PaintingController.PaintingReadyChanged", ChannelKind::PerTick};
    /// Painting switched on or off (only on a change).
    static inline Channel<bool> IsPaintingChanged{"PaintingController.IsPaintingChanged"};
    /// The selected colour's `color`, on every selection (also a repeated one).
    static inline Channel<Color> ColorChanged{"PaintingController.ColorChanged"};
    /// On every finish request.
    static inline Channel<> PaintingFinished{"PaintingController.PaintingFinished"};
};

}  // namespace pd
