#include "engine/audio/NullAudioOutput.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace pd {

void NullAudioOutput::Start(Voice& voice) {
    _history.push_back({Time::time(), voice.sourceObject ? voice.sourceObject->name() : std::string(),
                        voice.clip ? voice.clip->name : std::string(), voice.oneShot, voice.volume, voice.muted});
    voice.playing = true;
}

void NullAudioOutput::Stop(Voice& voice) {
    voice.playing = false;
    voice.outputData = nullptr;
}

void NullAudioOutput::Advance(std::span<Voice* const> voices, float seconds) {
    for (Voice* v : voices) {
        if (!v->playing) continue;
        const double len = v->clip ? v->clip->length() : 0.0;
        v->position += seconds;
        if (v->position < len) continue;
        if (v->loop && len > 0) {
            v->position = std::fmod(v->position, len);
        } else {
            v->position = len;
            v->playing = false;
        }
    }
}

}  // namespace pd
