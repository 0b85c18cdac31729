#pragma once

#include "engine/core/Channel.h"

namespace pd {

class PaintableCanvasView;

class PaintingCanvasSpawnerView {
public:
    /// A fresh player canvas exists.
    static inline Channel<PaintableCanvasView*> CanvasSpawned{"PaintingCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
