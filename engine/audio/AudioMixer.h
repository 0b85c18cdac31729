#pragma once
// The one place voices go through on their way to the output. Sources start
// and stop their voices here; the mixer keeps the list of sounding voices
// and advances them by game time, lazily: Sync() moves every voice forward
// to the current frame's Time::time() and is idempotent within a frame.
// Sources call it from their ticks and their queries, and the AudioSystem
// after every frame's ticks, so positions and isPlaying() are right whether
// or not any source ticked this frame.
//
// Single-threaded (the frame thread). The null output is used until
// SetOutput() installs another.

#include <vector>

#include "engine/audio/AudioOutput.h"

namespace pd {

class AudioMixer {
public:
    static AudioOutput& output();
    /// Installs `output` (not owned; it must outlive its use, so remove it
    /// with SetOutput(nullptr) before it dies); nullptr restores the null
    /// output. Sounding voices move over: stopped on the old output, started
    /// on the new one where they were.
    static void SetOutput(AudioOutput* output);

    /// Brings voices up to date, then starts `voice` (which must have a clip
    /// and must not be in the mixer).
    static void Start(Voice& voice);
    /// Stops and removes the voice; ignored when it is not in the mixer.
    static void Stop(Voice& voice);
    /// Passes a changed volume, muted or loop flag on to the output.
    static void Changed(Voice& voice);
    /// Advances every voice to the current game time and drops the ones that
    /// ended. Allocates nothing.
    static void Sync();

    /// Voices now sounding (including muted ones), in start order.
    static const std::vector<Voice*>& voices();

private:
    struct State;
    /// Created on first use and never destroyed, so sources detached during
    /// static destruction (a scene still loaded at exit) find it intact.
    static State& state();
};

}  // namespace pd
