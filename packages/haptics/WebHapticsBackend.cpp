#include "packages/haptics/WebHapticsBackend.h"

#include <emscripten.h>

namespace pd {

namespace {

// navigator.vibrate with up to five alternating on/off durations (ms). The
// JavaScript is kept from clang-format, which would split its "===".
// clang-format off
EM_JS(void, pd_vibrate, (int a, int b, int c, int d, int e), {
    if (typeof navigator === "undefined" || !navigator.vibrate) return;
    var pattern = [ a, b, c, d, e ].filter(function(ms) { return ms > 0; });
    try {
        navigator.vibrate(pattern);
    } catch (err) {
    }
});
// clang-format on

struct Pattern {
    int on1, off1, on2, off2, on3;
};

// A selection is a tick; impacts grow with their weight; results have a
// rhythm of their own: two beats for success and warning, three for failure.
Pattern PatternOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {8, 0, 0, 0, 0};
        case HapticType::Success:
            return {15, 60, 25, 0, 0};
        case HapticType::Warning:
            return {25, 80, 25, 0, 0};
        case HapticType::Failure:
            return {35, 60, 35, 60, 35};
        case HapticType::LightImpact:
            return {12, 0, 0, 0, 0};
        case HapticType::MediumImpact:
            return {22, 0, 0, 0, 0};
        case HapticType::HeavyImpact:
            return {40, 0, 0, 0, 0};
        case HapticType::None:
            break;
    }
    return {0, 0, 0, 0, 0};
}

}  // namespace

void WebHapticsBackend::Play(HapticType type, bool) {
    const Pattern p = PatternOf(type);
    if (p.on1 > 0) pd_vibrate(p.on1, p.off1, p.on2, p.off2, p.on3);
}

}  // namespace pd
