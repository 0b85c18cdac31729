#pragma once
// The haptics service the game calls: plays a pulse of a given type on the
// installed backend. HapticType::None plays nothing; anything outside the
// eight types is refused with a warning. The default backend is the
// browser's vibration in the web build and a RecordingHapticsBackend
// everywhere else. Frame thread only; playing never waits for the pulse.
//
//   HapticsService::Play(HapticType::LightImpact);
//   HapticsService::Play(config.brushMovement);   // a configured int, 0 … 7

#include "packages/haptics/HapticsBackend.h"

namespace pd {

class RecordingHapticsBackend;

class HapticsService {
public:
    /// Plays a pulse of `type`; None plays nothing. `vibrationFallback`:
    /// whether a device that lacks this kind may play a plain vibration
    /// instead (the game keeps it off).
    static void Play(HapticType type, bool vibrationFallback = false);
    /// The same for a type given as its number; a number outside 0 … 7
    /// plays nothing and logs a warning the first time it is seen.
    static void Play(int type, bool vibrationFallback = false);

    /// Installs `backend` (not owned: remove it with SetBackend(nullptr)
    /// before it dies); nullptr restores the default backend.
    static void SetBackend(HapticsBackend* backend);
    static HapticsBackend& backend();
    /// The recorder that is the default backend outside the web build (and
    /// a spare one there), for runs and tests that read what was played.
    static RecordingHapticsBackend& recorder();

private:
    static inline HapticsBackend* _backend = nullptr;
};

}  // namespace pd
