/*
 * Plays mixer voices through OpenAL, tying each to a VoiceState through voice.outputData. Start()
 * claims a state and then either begins the voice, leaves it waiting for the render queue, or
 * marks it silent. Advance() later begins waiting voices whose clip is ready, moves silent ones by
 * game time and reads the others back from their sources. Stop() returns the source to
 * `_freeSources` and empties the state for reuse. Buffers are shared through `_buffers`, which
 * counts the voices using each one.
 */
#include "engine/audio/openal/OpenAlAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceClock.h"

namespace pd {

struct OpenAlAudioOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlAudioOutput> OpenAlAudioOutput::Create(const char* deviceName) {
    const std::string wanted = deviceName ? "\"" + std::string(deviceName) + "\"" : "the default device";
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        Log::Warning("Audio: no OpenAL device (" + wanted + " did not open); the game runs without sound");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either step can fail, so the context is destroyed only if it exists, and before its device
    // is closed.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        Log::Warning("Audio: the OpenAL device " + wanted + " gave no context; the game runs without sound");
        return nullptr;
    }
    auto d = std::make_unique<Device>();
    d->device = device;
    d->context = context;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return std::unique_ptr<OpenAlAudioOutput>(new OpenAlAudioOutput(std::move(d), name ? name : ""));
}

OpenAlAudioOutput::OpenAlAudioOutput(std::unique_ptr<Device> device, std::string name)
    : _device(std::move(device)), _deviceName(std::move(name)) {
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerf(AL_GAIN, 1.0f);
}

// The order matters: sources go before the buffers they may still hold, since OpenAL refuses to
// delete an attached buffer, and the context goes before the device.
OpenAlAudioOutput::~OpenAlAudioOutput() {
    // The mixer's voices point at our states: hand them to the null output.
    if (&AudioMixer::output() == this) AudioMixer::SetOutput(nullptr);
    MakeCurrent();
    for (auto& s : _states)
        if (s->source) {
            alSourceStop(s->source);
            alDeleteSources(1, &s->source);
        }
    for (ALuint source : _freeSources) alDeleteSources(1, &source);
    for (auto& [clip, entry] : _buffers) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_device->context);
    alcCloseDevice(_device->device);
}

// AL calls act on whichever context is current, so methods that make them call this first.
void OpenAlAudioOutput::MakeCurrent() const {
    if (alcGetCurrentContext() != _device->context) alcMakeContextCurrent(_device->context);
}

void OpenAlAudioOutput::Prepare(std::shared_ptr<const AudioClip> clip) { _renderQueue.Request(std::move(clip)); }

int OpenAlAudioOutput::waitingVoiceCount() const {
    int n = 0;
    for (const auto& s : _states) n += s->inUse && s->waiting;
    return n;
}

void OpenAlAudioOutput::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    MakeCurrent();
    if (alcIsExtensionPresent(_device->device, "ALC_SOFT_pause_device")) {
        const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        // alcDevicePauseSOFT and alcDeviceResumeSOFT, typed here: the web
        // build's OpenAL headers have no alext.h.
        using DeviceCall = void (*)(ALCdevice*);
        if (auto fn = reinterpret_cast<DeviceCall>(alcGetProcAddress(_device->device, name))) {
            fn(_device->device);
            return;
        }
    }
    // Reached only when the device could not be paused as a whole. Begin() reads this flag to hold
    // voices that start during the pause.
    _pausedBySource = paused;
    if (paused) {
        for (const auto& s : _states)
            if (s->inUse && s->source) PauseSource(s->source);
    } else {
        // Only sources that were playing at the pause are listed, and playing a paused source
        // continues from its offset.
        if (!_pausedSources.empty()) alSourcePlayv(static_cast<ALsizei>(_pausedSources.size()), _pausedSources.data());
        _pausedSources.clear();
    }
}

void OpenAlAudioOutput::PauseSource(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has already ended must not be listed, or the resume would play it again from
    // the beginning.
    if (state != AL_PLAYING) return;
    alSourcePause(source);
    _pausedSources.push_back(source);
}

void OpenAlAudioOutput::Start(Voice& voice) {
    VoiceState* state = nullptr;
    for (auto& s : _states)
        if (!s->inUse) {
            state = s.get();
            break;
        }
    // Allocated one by one because voice.outputData points at the state while the vector may grow.
    if (!state) state = _states.emplace_back(std::make_unique<VoiceState>()).get();
    state->inUse = true;
    state->clip = voice.clip;
    voice.outputData = state;
    voice.playing = true;

    const AudioClip& clip = *voice.clip;
    // Checked up front because BufferFor() only tells stereo from everything else, and Advance()
    // divides by the sample rate.
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0)
        return GoSilent(voice, *state,
                        std::to_string(clip.channels) + " channels at " + std::to_string(clip.sampleRate) +
                            " Hz cannot be played (mono or stereo only)");
    // An unrendered 0.3 s clip goes straight to Begin() and is rendered there; a 90 s one waits. A
    // waiting voice already counts as playing, so the mixer keeps it.
    if (!clip.isRendered() && clip.length() > kInlineRenderSeconds) {
        state->waiting = true;
        _renderQueue.Request(voice.clip);
        return;
    }
    Begin(voice, *state);
}

// Called from Start() when the clip is ready or short, otherwise from Advance() once the render
// has finished.
void OpenAlAudioOutput::Begin(Voice& voice, VoiceState& state) {
    MakeCurrent();
    state.waiting = false;
    const double length = voice.clip->length();
    if (voice.position >= length) {
        if (!voice.loop || length <= 0) {
            // Leaves without a source; the mixer drops the voice in a later Sync() because
            // `playing` is false.
            voice.position = length;
            voice.playing = false;  // asked to start at or past its end
            return;
        }
        // A loop asked to start at 5 s in a 2 s clip starts at 1 s.
        voice.position = std::fmod(voice.position, length);
    }
    std::string why;
    const ALuint buffer = BufferFor(voice.clip, why);
    if (!buffer) return GoSilent(voice, state, why);

    ALuint source = 0;
    if (!_freeSources.empty()) {
        source = _freeSources.back();
        _freeSources.pop_back();
    } else {
        // Clears any older error, so the check below speaks only for alGenSources().
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR || !source) {
            // Gives back the use that BufferFor() counted, as this voice will not play the buffer.
            ReleaseBuffer(voice.clip.get());
            return GoSilent(voice, state, "the device has no free source (too many sounds at once)");
        }
        // Sounds are not placed in space: each plays at the listener.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Set only on new sources; recycled ones keep these properties.
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    state.source = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Gain and looping are set before playback, so a muted voice is not heard for a moment. The
    // offset comes after the buffer because it refers to the attached samples.
    ApplySettings(voice, state);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(voice.position));
    alSourcePlay(source);
    if (_pausedBySource) PauseSource(source);  // started while held: held too
}

// `playing` stays true, so the voice still runs its full length in Advance() and its source sees a
// normal end. Warnings are remembered by clip name, so clips sharing a name share one warning.
void OpenAlAudioOutput::GoSilent(Voice& voice, VoiceState& state, const std::string& why) {
    state.silent = true;
    state.waiting = false;
    const std::string& name = voice.clip->name;
    if (std::find(_warnedClips.begin(), _warnedClips.end(), name) != _warnedClips.end()) return;
    _warnedClips.push_back(name);
    Log::Warning("Audio: clip \"" + name + "\" plays silently: " + why);
}

unsigned OpenAlAudioOutput::BufferFor(const std::shared_ptr<const AudioClip>& clip, std::string& why) {
    auto it = _buffers.find(clip.get());
    // The map is keyed by address, which a new clip can inherit from a destroyed one; comparing
    // the weak pointer tells them apart. A sounding voice's state owns its clip, so an expired
    // entry has no voice playing it.
    if (it != _buffers.end() && it->second.clip.lock() == clip) {
        ++it->second.users;
        return it->second.buffer;
    }
    if (it != _buffers.end()) {  // a dead clip's address, reused
        alDeleteBuffers(1, &it->second.buffer);
        _buffers.erase(it);
    }
    const std::vector<int16_t>& samples = clip->samples();
    if (samples.empty()) {
        why = "it has no samples";
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->sampleRate);
    // One check covers both creating the buffer and filling it, so `buffer` may still be 0 here.
    if (const ALenum err = alGetError(); err != AL_NO_ERROR) {
        if (buffer) alDeleteBuffers(1, &buffer);
        why = "the device refused its samples (OpenAL error " + std::to_string(err) + ")";
        return 0;
    }
    _buffers[clip.get()] = {clip, buffer, 1};
    return buffer;
}

// Only lowers the count; the buffer stays for the clip's next play, and Stop() decides whether to
// delete it.
void OpenAlAudioOutput::ReleaseBuffer(const AudioClip* clip) {
    auto it = _buffers.find(clip);
    if (it == _buffers.end()) return;
    --it->second.users;
}

void OpenAlAudioOutput::ApplySettings(const Voice& voice, const VoiceState& state) {
    // Waiting and silent voices have no source. A waiting one gets its current settings when
    // Begin() runs.
    if (!state.source) return;
    alSourcef(state.source, AL_GAIN, voice.muted ? 0.0f : std::clamp(voice.volume, 0.0f, 1.0f));
    alSourcei(state.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioOutput::Changed(Voice& voice) {
    auto* state = static_cast<VoiceState*>(voice.outputData);
    if (!state) return;
    MakeCurrent();
    ApplySettings(voice, *state);
}

void OpenAlAudioOutput::Stop(Voice& voice) {
    auto* state = static_cast<VoiceState*>(voice.outputData);
    voice.playing = false;
    voice.outputData = nullptr;
    if (!state) return;
    MakeCurrent();
    if (state->source) {
        // Otherwise a resume would play this source after it was recycled, perhaps for another
        // voice.
        std::erase(_pausedSources, state->source);
        alSourceStop(state->source);
        // Detaches the buffer, which could not be deleted while a source holds it.
        alSourcei(state->source, AL_BUFFER, 0);
        _freeSources.push_back(state->source);
        ReleaseBuffer(state->clip.get());
    }
    // After the reset this address serves only as a map key and is not dereferenced. The reset has
    // to come first, because the state's own reference would keep expired() false.
    const AudioClip* clip = state->clip.get();
    state->clip.reset();
    // A buffer nobody plays and whose clip is gone is freed; a live clip
    // keeps its buffer for the next play.
    if (auto it = _buffers.find(clip); it != _buffers.end() && it->second.users <= 0 && it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        _buffers.erase(it);
    }
    *state = VoiceState{};
}

void OpenAlAudioOutput::Advance(std::span<Voice* const> voices, float seconds) {
    // Pumped before the loop, so a clip finished in this slice can start in the same frame.
    _renderQueue.Pump(kRenderSecondsPerFrame);
    MakeCurrent();
    for (Voice* v : voices) {
        auto* state = static_cast<VoiceState*>(v->outputData);
        // Also skips voices that Begin() ended at once, which have no source to query.
        if (!state || !v->playing) continue;
        if (state->waiting) {
            // The position is not moved while waiting, so nothing of the clip is skipped.
            if (state->clip->isRendered()) Begin(*v, *state);
            continue;
        }
        if (state->silent) {
            AdvanceVoiceByTime(*v, seconds);
            continue;
        }
        ALint playState = AL_STOPPED;
        alGetSourcei(state->source, AL_SOURCE_STATE, &playState);
        // A paused source is not AL_STOPPED, so held voices do not end. The length is written by
        // hand because a stopped source reports offset 0.
        if (playState == AL_STOPPED) {
            v->position = v->clip->length();
            v->playing = false;
            continue;
        }
        ALint offset = 0;
        alGetSourcei(state->source, AL_SAMPLE_OFFSET, &offset);
        // The offset counts sample frames: 22050 at 44100 Hz is 0.5 s, for mono and stereo alike.
        v->position = static_cast<double>(offset) / v->clip->sampleRate;
    }
}

}  // namespace pd
