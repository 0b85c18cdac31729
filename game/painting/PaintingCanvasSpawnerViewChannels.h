#pragma once
// The channel of PaintingCanvasSpawnerView.

#include "engine/core/Channel.h"

namespace pd {

class PaintableCanvasView;

struct PaintingCanvasSpawnerViewChannels {
    /// The stage's fresh player canvas, right after it was made.
    static inline Channel<PaintableCanvasView*> CanvasSpawned{"PaintingCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
