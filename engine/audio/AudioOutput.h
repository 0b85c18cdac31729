#pragma once
// The backend that makes voices heard: the null output headless, a device
// output (OpenAL) on desktop and web, a software mixer that renders to a
// stream or a file. The AudioMixer is its only caller, always on the frame
// thread:
//   Start    when a voice begins (or restarts) at voice.position
//   Changed  after the voice's volume, muted or loop flag changed
//   Advance  once per frame with the game time passed since the last call
//   Stop     when a voice is stopped, or after Advance reported its end
// A streaming or mixing backend keeps its own copy of each voice's state
// (and a reference to its clip) and reports the voice's position and end in
// Advance; a device backend may ignore the seconds and read its own clock.

#include <span>

#include "engine/audio/Voice.h"

namespace pd {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts the voice from voice.position (seconds) and sets voice.playing.
    virtual void Start(Voice& voice) = 0;
    /// Stops the voice at once; afterwards the output no longer refers to it
    /// (clear voice.outputData).
    virtual void Stop(Voice& voice) = 0;
    /// Applies a new volume, muted or loop flag to a started voice.
    virtual void Changed(Voice& voice) = 0;
    /// Brings `position` and `playing` of every started voice up to date;
    /// `seconds` of game time passed since the last call. A voice that is not
    /// looping ends (playing = false) at the end of its clip; muted voices
    /// advance like the others.
    virtual void Advance(std::span<Voice* const> voices, float seconds) = 0;
};

}  // namespace pd
