#pragma once
// The haptics backend of the web build: the browser's navigator.vibrate,
// with a short vibration pattern per kind of pulse. Browsers without it
// (most desktops, iOS Safari) ignore the call. Built with Emscripten only.

#include "packages/haptics/HapticsBackend.h"

namespace pd {

class WebHapticsBackend : public HapticsBackend {
public:
    void Play(HapticType type, bool vibrationFallback) override;
};

}  // namespace pd
