/*
 * Turns a component's settings into voices and hands their addresses to the AudioMixer. Play() and
 * PlayOneShot() fill a voice completely before AudioMixer::Start(), while later changes to the
 * settings go through ApplySettings(). The queries call AudioMixer::Sync() first, so they may
 * themselves discover that a clip has ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace pd {

// `_main` and `_oneShots` are left out on purpose: a copied voice could claim to be in the mixer
// while the mixer's list holds only the original's address.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), mute(o.mute), loop(o.loop), volume(o.volume), playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() { StopAll(); }

float AudioSource::MainVolume() const { return Clamp01(volume); }

bool AudioSource::CanPlay(const char* caller, const std::shared_ptr<AudioClip>& c) const {
    if (!IsAttached()) {
        Log::Warning("AudioSource on '" + gameObject().Path() + "': " + caller +
                     " on a source that is not in a live scene");
        return false;
    }
    if (!c) {
        Log::Warning("AudioSource on '" + gameObject().Path() + "': " + caller + " without a clip");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    // Checked before anything is stopped, so a refused Play() leaves the sounding clip alone.
    if (!CanPlay("Play", clip)) return;
    // The voice must leave the mixer before it is refilled, because AudioMixer::Start() rejects
    // one that is still in it.
    AudioMixer::Stop(_main);
    _main.clip = clip;
    _main.source = this;
    _main.sourceObject = &gameObject();
    _main.volume = MainVolume();
    _main.muted = mute;
    _main.loop = loop;
    _main.oneShot = false;
    _main.position = 0;
    AudioMixer::Start(_main);
}

void AudioSource::Stop() { AudioMixer::Stop(_main); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot", oneShot)) return;
    AudioMixer::Sync();  // frees the voices of one-shots that have ended
    OneShot* slot = nullptr;
    for (auto& s : _oneShots)
        if (!s->voice.inMixer) {
            slot = s.get();
            break;
        }
    // Each slot is allocated on its own because the mixer keeps the voice's address, which must
    // survive growth of the vector.
    if (!slot) slot = _oneShots.emplace_back(std::make_unique<OneShot>()).get();
    // The scale is kept apart from the voice's volume so that ApplySettings() can recompute the
    // product. It may exceed 1: volume 0.5 with scale 1.5 gives 0.75, while 0.8 with scale 2 is
    // clamped to 1.
    slot->volumeScale = volumeScale < 0 ? 0 : volumeScale;
    Voice& v = slot->voice;
    v.clip = std::move(oneShot);
    v.source = this;
    v.sourceObject = &gameObject();
    v.volume = Clamp01(MainVolume() * slot->volumeScale);
    v.muted = mute;
    v.loop = false;
    v.oneShot = true;
    v.position = 0;
    AudioMixer::Start(v);
}

bool AudioSource::isPlaying() const {
    AudioMixer::Sync();
    return _main.inMixer && _main.playing;
}

float AudioSource::time() const {
    AudioMixer::Sync();
    return _main.inMixer ? static_cast<float>(_main.position) : 0.0f;
}

int AudioSource::playingOneShotCount() const {
    AudioMixer::Sync();
    int n = 0;
    for (const auto& s : _oneShots) n += s->voice.inMixer && s->voice.playing;
    return n;
}

void AudioSource::OnStart() {
    if (playOnAwake) Play();
}

void AudioSource::OnTick() {
    ApplySettings();
    AudioMixer::Sync();
}

void AudioSource::ApplySettings() {
    auto apply = [this](Voice& v, float vol, bool lp) {
        // Unchanged voices are skipped, so calling this every frame costs the output nothing.
        if (!v.inMixer || (v.volume == vol && v.muted == mute && v.loop == lp)) return;
        v.volume = vol;
        v.muted = mute;
        v.loop = lp;
        AudioMixer::Changed(v);
    };
    apply(_main, MainVolume(), loop);
    for (auto& s : _oneShots) apply(s->voice, Clamp01(MainVolume() * s->volumeScale), false);
}

// The mixer holds plain pointers to these voices, so this has to run before they are destroyed;
// voices already out of the mixer are ignored.
void AudioSource::StopAll() {
    AudioMixer::Stop(_main);
    for (auto& s : _oneShots) AudioMixer::Stop(s->voice);
}

void AudioSource::OnDetach() { StopAll(); }

}  // namespace pd
