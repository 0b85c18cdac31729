/*
 * Adds elapsed time to a voice and decides whether it wraps or ends.
 */
#include "engine/audio/VoiceClock.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace pd {

void AdvanceVoiceByTime(Voice& v, double seconds) {
    if (!v.playing) return;
    const double len = v.clip ? v.clip->length() : 0.0;
    v.position += seconds;
    if (v.position < len) return;
    if (v.loop && len > 0) {
        // A 2 s loop at 1.9 s advanced by 0.3 s reaches 2.2 and wraps to 0.2; steps longer than
        // the clip wrap correctly too.
        v.position = std::fmod(v.position, len);
    } else {
        // A missing or empty clip has length 0 and ends here even when looping, which keeps fmod()
        // from dividing by 0.
        v.position = len;
        v.playing = false;
    }
}

}  // namespace pd
