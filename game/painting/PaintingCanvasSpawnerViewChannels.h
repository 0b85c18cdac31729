#pragma once
// The channel of PaintingCanvasSpawnerView. Its payload's class comes with
// it: subscribers in other subsystems take hold of the canvas's transform.

#include "engine/core/Channel.h"
#include "game/painting/PaintableCanvasView.h"

namespace pd {

struct PaintingCanvasSpawnerViewChannels {
    /// The stage's fresh player canvas, right after it was made.
    static inline Channel<PaintableCanvasView*> CanvasSpawned{"PaintingCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
