#pragma once

#include "engine/core/Channel.h"

namespace pd {

class EnemyCanvasView;

class EnemyCanvasSpawnerView {
public:
    /// A fresh opponent canvas exists.
    static inline Channel<EnemyCanvasView*> CanvasSpawned{"EnemyCanvasSpawnerView.CanvasSpawned"};
};

}  // namespace pd
