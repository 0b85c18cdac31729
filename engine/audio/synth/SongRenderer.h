#pragma once
// Turns a SynthSong into interleaved 16-bit samples: every note of every
// track, panned and sent to the echo and the room, then the master low-pass,
// the fold of a loop's tail onto its start, and scaling to the song's peak.
// Deterministic: the same song gives the same samples, in one go or in
// slices.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/synth/SynthSong.h"

namespace pd {

/// Frames of the rendered clip: the loop length of a loop, beats plus tail
/// of a one-shot. Cheap; renders nothing.
int SongFrameCount(const SynthSong& song);

/// SongFrameCount(song) × song.channels samples. Heavy: about a second of
/// work per two minutes of music on a desktop core; call it where nobody
/// waits.
std::vector<int16_t> RenderSong(const SynthSong& song);

/// The same work in slices of well under a millisecond (a note, a few
/// thousand frames of the master section), for callers that spread it
/// over frames. Memory for the mix is taken at the first Run().
class SongRenderJob {
public:
    explicit SongRenderJob(SynthSong song);
    ~SongRenderJob();
    SongRenderJob(const SongRenderJob&) = delete;
    SongRenderJob& operator=(const SongRenderJob&) = delete;

    /// Renders until about `seconds` of wall time have passed (at least one
    /// slice); true once the samples are ready.
    bool Run(double seconds);
    /// The samples, once Run() returned true (moved out).
    std::vector<int16_t> TakeSamples();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace pd
