/*
 * Routes pulses to the installed backend, or to the default while none is installed. The two
 * Play() overloads hand over to each other: a number in 0 … 7 goes to the enum version, an enum
 * value outside that range to the number version, which warns. Each checks the range first, so the
 * calls cannot loop.
 */
#include "packages/haptics/HapticsService.h"

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "packages/haptics/RecordingHapticsBackend.h"
#ifdef __EMSCRIPTEN__
#include "packages/haptics/WebHapticsBackend.h"
#endif

namespace pd {

namespace {

HapticsBackend& DefaultBackend() {
#ifdef __EMSCRIPTEN__
    static WebHapticsBackend web;
    return web;
#else
    return HapticsService::recorder();
#endif
}

}  // namespace

RecordingHapticsBackend& HapticsService::recorder() {
    // Never destroyed, so a pulse from a component detached at exit finds it.
    static RecordingHapticsBackend* recorder = new RecordingHapticsBackend();
    return *recorder;
}

HapticsBackend& HapticsService::backend() { return _backend ? *_backend : DefaultBackend(); }

void HapticsService::SetBackend(HapticsBackend* backend) { _backend = backend; }

void HapticsService::Play(HapticType type, bool vibrationFallback) {
    const int value = static_cast<int>(type);
    // A cast can put any int in the enum, such as 9; the int overload reports it.
    if (value < 0 || value > static_cast<int>(HapticType::None)) return Play(value, vibrationFallback);
    if (type == HapticType::None) return;
    backend().Play(type, vibrationFallback);
}

void HapticsService::Play(int type, bool vibrationFallback) {
    if (type >= 0 && type <= static_cast<int>(HapticType::None))
        return Play(static_cast<HapticType>(type), vibrationFallback);
    // Remembers refused numbers for the whole run, so a bad value played every frame logs once.
    static std::vector<int> warned;
    for (int w : warned)
        if (w == type) return;
    warned.push_back(type);
    Log::Warning("Haptics: unknown haptic type " + std::to_string(type) + " (0 to 7); nothing played");
}

}  // namespace pd
