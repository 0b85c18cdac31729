#pragma once
// The channels of EnemyController.

#include <memory>
#include <string>

#include "engine/core/Channel.h"

namespace pd {

class Texture;

struct EnemyControllerChannels {
    /// The opponent's name for the spawned stage.
    static inline Channel<std::string> EnemyNameDefined{"EnemyController.EnemyNameDefined"};
    /// The opponent's painting, when the reveal starts.
    static inline Channel<std::shared_ptr<Texture>> RequestTextureApply{"EnemyController.RequestTextureApply"};
};

}  // namespace pd
