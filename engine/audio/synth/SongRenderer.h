#pragma once
// Turns a SynthSong into interleaved 16-bit samples: every note of every
// track, panned and sent to the echo and the room, then the master low-pass,
// the fold of a loop's tail onto its start, and scaling to the song's peak.
// Deterministic: the same song gives the same samples.

#include <cstdint>
#include <vector>

#include "engine/audio/synth/SynthSong.h"

namespace pd {

/// Frames of the rendered clip: the loop length of a loop, beats plus tail
/// of a one-shot. Cheap; renders nothing.
int SongFrameCount(const SynthSong& song);

/// SongFrameCount(song) × song.channels samples. Heavy: about a tenth of a
/// second per minute of music; call it where nobody waits.
std::vector<int16_t> RenderSong(const SynthSong& song);

}  // namespace pd
