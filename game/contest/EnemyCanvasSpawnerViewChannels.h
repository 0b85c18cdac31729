#pragma once
// Only the channels of EnemyCanvasSpawnerView, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

class EnemyCanvasView;

struct EnemyCanvasSpawnerViewChannels {
    /// A fresh opponent canvas exists.
    static inline Channel<EnemyCanvasView*> CanvasSpawned{"EnemyCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
