#pragma once

#include "engine/core/Channel.h"

namespace pd {

class CameraView {
public:
    /// The camera view itself, before its first tick.
    static inline Channel<CameraView*> CameraSpawned{"CameraView.CameraSpawned"};
};

}  // namespace pd
