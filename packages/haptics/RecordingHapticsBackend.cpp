/*
 * Stores each pulse, then logs it if logging is on.
 */
#include "packages/haptics/RecordingHapticsBackend.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace pd {

void RecordingHapticsBackend::Play(HapticType type, bool vibrationFallback) {
    // At 4096 pulses the oldest 2048 go at once, so the remaining ones are not shifted on every
    // call.
    if (_pulses.size() >= kKeptPulses) _pulses.erase(_pulses.begin(), _pulses.begin() + kKeptPulses / 2);
    _pulses.push_back({Time::frameCount(), Time::time(), type, vibrationFallback});
    if (_log)
        Log::Info("Haptics: " + std::string(EnumName(type)) + " (frame " + std::to_string(Time::frameCount()) + ")");
}

}  // namespace pd
