/*
 * Keeps one process-wide list of voices and forwards each start, stop and change to the current
 * output. Time reaches the voices through Sync(), which hands the output the seconds since the
 * previous call and then removes the voices it reports as ended. Start() and SetOutput() call
 * Sync() before they touch the list, so elapsed time is charged to the voices that were sounding
 * during it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/NullAudioOutput.h"
#include "engine/time/Time.h"

namespace pd {

struct AudioMixer::State {
    NullAudioOutput nullOutput;
    AudioOutput* output = nullptr;
    std::vector<Voice*> voices;
    // Negative until the first Sync(), which then measures 0 seconds instead of the whole time
    // since the clock's start.
    float lastTime = -1;
};

AudioMixer::State& AudioMixer::state() {
    static State* s = new State;
    return *s;
}

const std::vector<Voice*>& AudioMixer::voices() { return state().voices; }

AudioOutput& AudioMixer::output() {
    State& s = state();
    return s.output ? *s.output : s.nullOutput;
}

void AudioMixer::SetOutput(AudioOutput* next) {
    Sync();
    State& s = state();
    AudioOutput& old = output();
    AudioOutput& now = next ? *next : s.nullOutput;
    if (&old == &now) return;
    // Stop() clears `playing` but the position stays, so the new output can pick each voice up
    // from there.
    for (Voice* v : s.voices) old.Stop(*v);
    s.output = next;
    for (Voice* v : s.voices) now.Start(*v);
}

void AudioMixer::Start(Voice& voice) {
    assert(voice.clip && "AudioMixer::Start(): a voice needs a clip");
    assert(!voice.inMixer && "AudioMixer::Start(): the voice is already in the mixer");
    if (!voice.clip || voice.inMixer) return;
    // Without this, a voice started 0.1 s after the last Sync() would be moved 0.1 s ahead by the
    // next one.
    Sync();
    voice.inMixer = true;
    state().voices.push_back(&voice);
    output().Start(voice);
}

void AudioMixer::Stop(Voice& voice) {
    if (!voice.inMixer) return;
    output().Stop(voice);
    voice.playing = false;
    voice.inMixer = false;
    auto& voices = state().voices;
    // `inMixer` guarantees that find() succeeds; erasing end() would be undefined.
    voices.erase(std::find(voices.begin(), voices.end(), &voice));
}

void AudioMixer::Changed(Voice& voice) {
    if (voice.inMixer) output().Changed(voice);
}

void AudioMixer::Sync() {
    State& s = state();
    const float now = Time::time();
    // A clock that went back means a new run (the engine was reset).
    if (s.lastTime < 0 || now < s.lastTime) s.lastTime = now;
    const float seconds = now - s.lastTime;
    // Stored before the early return, so time that passes with no voices is not charged to a later
    // one.
    s.lastTime = now;
    if (seconds <= 0 || s.voices.empty()) return;
    AudioOutput& out = output();
    out.Advance(s.voices, seconds);
    // Drop ended voices, keeping the order of the others.
    auto kept = s.voices.begin();
    // `kept` never gets ahead of the voice being read, so the list can be compacted in place.
    for (Voice* v : s.voices) {
        if (v->playing) {
            *kept++ = v;
        } else {
            out.Stop(*v);
            v->inMixer = false;
        }
    }
    s.voices.erase(kept, s.voices.end());
}

}  // namespace pd
