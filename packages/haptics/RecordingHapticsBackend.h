#pragma once
// The haptics backend of desktop and headless runs, which have no motor:
// each pulse is recorded with the frame it was played in and written to
// the log ("Haptics: LightImpact (frame 120)"), so runs and tests can see
// what a phone would have felt.

#include <vector>

#include "packages/haptics/HapticsBackend.h"

namespace pd {

class RecordingHapticsBackend : public HapticsBackend {
public:
    struct Pulse {
        long frame = 0;  ///< Time::frameCount() when played
        float time = 0;  ///< Time::time() when played
        HapticType type = HapticType::Selection;
        bool vibrationFallback = false;
    };
    /// The most recent pulses kept; older ones are dropped.
    static constexpr size_t kKeptPulses = 4096;

    explicit RecordingHapticsBackend(bool logPulses = true) : _log(logPulses) {}

    void Play(HapticType type, bool vibrationFallback) override;

    /// Pulses played, oldest first (at most kKeptPulses).
    const std::vector<Pulse>& pulses() const { return _pulses; }
    void Clear() { _pulses.clear(); }

private:
    bool _log;
    std::vector<Pulse> _pulses;
};

}  // namespace pd
