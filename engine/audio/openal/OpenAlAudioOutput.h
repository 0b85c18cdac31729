#pragma once
// The device output of desktop and web runs: each voice plays on its own
// OpenAL source, so one-shots overlap freely; a clip's samples are uploaded
// once into a buffer shared by every voice that plays it.
//
//   auto output = OpenAlAudioOutput::Create();   // nullptr: no device, stay silent
//   if (output) AudioMixer::SetOutput(output.get());
//   ... run ...
//   AudioMixer::SetOutput(nullptr);              // also done by the destructor
//
// Voices follow the model of AudioSource: a muted voice plays on at gain 0
// (it keeps advancing, so unmuting resumes where the clip has got to);
// volume is the source's gain; a looping voice wraps; positions and ends
// come from the device's own clock.
//
// A deferred clip (a synthesised song) is rendered when it first plays:
// short clips at once (a tap costs about a millisecond), longer ones on a
// worker thread while their voice waits, or, in a build without threads, a
// few milliseconds per frame in Advance(); the voice then starts from where
// it was asked to start, so the music begins at its first note a moment
// later rather than mid-phrase. Prepare() renders a clip ahead of its first
// play.
//
// A voice that cannot sound (no source left, a clip of more than two
// channels, a buffer the device refused) is kept by game time instead,
// silently, with one warning per clip.
//
// Frame thread only, like every AudioOutput. One output at a time: it
// makes its context current when created.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/ClipRenderQueue.h"

namespace pd {

class OpenAlAudioOutput : public AudioOutput {
public:
    /// Clips of at most this many seconds are rendered on first play on the
    /// frame thread; longer ones in the background.
    static constexpr float kInlineRenderSeconds = 0.5f;
    /// Without threads: seconds of rendering done per frame, in Advance().
    static constexpr double kRenderSecondsPerFrame = 0.004;

    /// Opens `deviceName` (nullptr: the system's default device) and makes
    /// its context current. Returns nullptr after one warning line when
    /// there is no device or no context; the game then runs on the null
    /// output, silently.
    static std::unique_ptr<OpenAlAudioOutput> Create(const char* deviceName = nullptr);
    /// Takes itself out of the mixer if installed, stops every source,
    /// frees the buffers and closes the device.
    ~OpenAlAudioOutput() override;
    OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
    OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

    const std::string& deviceName() const { return _deviceName; }

    /// Starts rendering `clip` in the background if it is deferred and not
    /// rendered yet, so its first play does not wait.
    void Prepare(std::shared_ptr<const AudioClip> clip);
    /// Voices waiting for their clip to finish rendering.
    int waitingVoiceCount() const;

    /// Holds every sound where it is (true) or lets it go on (false): the
    /// device stops mixing where it can (ALC_SOFT_pause_device), else every
    /// playing source is paused and resumed. For a run that stops its frames
    /// (an iconified window); positions resume exactly where they stood.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

    void Start(Voice& voice) override;
    void Stop(Voice& voice) override;
    void Changed(Voice& voice) override;
    void Advance(std::span<Voice* const> voices, float seconds) override;

private:
    struct Device;
    struct ClipBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
        int users = 0;
    };
    struct VoiceState {
        std::shared_ptr<const AudioClip> clip;
        unsigned source = 0;  // 0 while waiting or silent
        bool waiting = false;
        bool silent = false;
        bool inUse = false;
    };

    explicit OpenAlAudioOutput(std::unique_ptr<Device> device, std::string name);

    /// Gives the voice a source and starts it at voice.position.
    void Begin(Voice& voice, VoiceState& state);
    void GoSilent(Voice& voice, VoiceState& state, const std::string& why);
    /// The buffer of `clip` (uploaded on first use), or 0 with `why` set.
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip, std::string& why);
    void ReleaseBuffer(const AudioClip* clip);
    void ApplySettings(const Voice& voice, const VoiceState& state);
    /// Pauses a playing source and remembers it for the resume.
    void PauseSource(unsigned source);
    void MakeCurrent() const;

    std::unique_ptr<Device> _device;
    std::string _deviceName;
    std::vector<std::unique_ptr<VoiceState>> _states;
    std::vector<unsigned> _freeSources;
    std::unordered_map<const AudioClip*, ClipBuffer> _buffers;
    std::vector<std::string> _warnedClips;
    bool _paused = false;
    bool _pausedBySource = false;          // the device could not pause itself
    std::vector<unsigned> _pausedSources;  // paused one by one (no device pause)
    ClipRenderQueue _renderQueue;          // declared last: joined first
};

}  // namespace pd
