#pragma once
// Only the channels of CameraView, a component not built yet.

#include "engine/core/Channel.h"

namespace pd {

class CameraView;

struct CameraViewChannels {
    /// The camera view itself, before its first tick.
    static inline Channel<CameraView*> CameraSpawned{"CameraView.CameraSpawned"};
};

}  // namespace pd
