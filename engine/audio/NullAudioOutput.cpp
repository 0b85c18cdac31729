/*
 * Records each start and leaves the movement of voices to AdvanceVoiceByTime().
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceClock.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace pd {

void NullAudioOutput::Start(Voice& voice) {
    // Names are copied, so a record outlives its source and clip. Voices moved here by
    // AudioMixer::SetOutput() are recorded too, as they pass through Start() again.
    _history.push_back({Time::time(), voice.sourceObject ? voice.sourceObject->name() : std::string(),
                        voice.clip ? voice.clip->name : std::string(), voice.oneShot, voice.volume, voice.muted});
    voice.playing = true;
}

void NullAudioOutput::Stop(Voice& voice) {
    voice.playing = false;
    voice.outputData = nullptr;
}

void NullAudioOutput::Advance(std::span<Voice* const> voices, float seconds) {
    for (Voice* v : voices) AdvanceVoiceByTime(*v, seconds);
}

}  // namespace pd
