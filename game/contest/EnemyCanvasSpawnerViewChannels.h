#pragma once
// The channel of EnemyCanvasSpawnerView. Its payload's class comes with it:
// subscribers take hold of the canvas's transform.

#include "engine/core/Channel.h"
#include "game/contest/EnemyCanvasView.h"

namespace pd {

struct EnemyCanvasSpawnerViewChannels {
    /// The stage's fresh opponent canvas, right after it was made.
    static inline Channel<EnemyCanvasView*> CanvasSpawned{"EnemyCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
