#pragma once
// Puts what a run plays into its trace, next to the channel raises and in
// the same line form: every sound started, on whichever audio output is
// installed, and every haptic pulse played, on whichever haptics backend is
// installed. They are not channels of the game; their lines are named after
// the engine and package classes that do the playing:
//
//   {"frame":300,"t":5.0,"channel":"AudioMixer.VoiceStarted","args":["stage_success","SFXController",true,false]}
//       clip, the source's object, one-shot (else the source's own clip), muted
//   {"frame":300,"t":5.0,"channel":"HapticsService.Played","args":["Success"]}
//
// While it lives it stands in front of the output and the backend that
// were installed when it was made, passing everything on to them; its
// destructor puts them back. Make it after the runner installed its audio
// output and destroy it after the scene is gone.

#include "engine/audio/AudioOutput.h"
#include "packages/haptics/HapticsBackend.h"

namespace pd {

class TraceFileSink;

class PlaybackTrace : public AudioOutput, public HapticsBackend {
public:
    static constexpr const char* kSoundLine = "AudioMixer.VoiceStarted";
    static constexpr const char* kHapticLine = "HapticsService.Played";

    explicit PlaybackTrace(TraceFileSink& trace);
    ~PlaybackTrace() override;
    PlaybackTrace(const PlaybackTrace&) = delete;
    PlaybackTrace& operator=(const PlaybackTrace&) = delete;

    void Start(Voice& voice) override;
    void Stop(Voice& voice) override { _output.Stop(voice); }
    void Changed(Voice& voice) override { _output.Changed(voice); }
    void Advance(std::span<Voice* const> voices, float seconds) override { _output.Advance(voices, seconds); }

    void Play(HapticType type, bool vibrationFallback) override;

private:
    TraceFileSink& _trace;
    AudioOutput& _output;
    HapticsBackend& _haptics;
};

}  // namespace pd
