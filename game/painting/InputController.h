#pragma once

#include "engine/core/Channel.h"
#include "engine/math/Vector.h"

namespace pd {

class InputController {
public:
    /// Pointer movement since the last tick in screen heights, every held tick but the one it went down.
    static inline Channel<Vec2> OnDrag{"InputController.OnDrag", ChannelKind::PerTick};
};

}  // namespace pd
