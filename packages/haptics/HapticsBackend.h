#pragma once
// What makes a pulse felt: a phone's vibration motor, the browser's
// navigator.vibrate, or a recorder on desktop and headless runs. The
// HapticsService is its only caller, on the frame thread, and never passes
// HapticType::None.

#include "packages/haptics/HapticType.h"

namespace pd {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    /// Plays one pulse and returns at once. `vibrationFallback`: whether a
    /// device that cannot play this kind may play a plain vibration instead.
    virtual void Play(HapticType type, bool vibrationFallback) = 0;
};

}  // namespace pd
