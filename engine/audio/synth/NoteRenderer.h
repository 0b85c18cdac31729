#pragma once
// Renders one note of an instrument: every layer's oscillator through its
// filter and envelope, with the instrument's vibrato, summed into a mono
// buffer that starts at the note's start and ends when its release has
// faded out.

#include <cstdint>
#include <vector>

#include "engine/audio/synth/SynthSong.h"

namespace pd::synth {

/// Overwrites `out` with the note: `heldSamples` held, then the longest
/// release of the layers. `seed` makes the noise of each note different
/// but reproducible.
void RenderNote(const SynthInstrument& instrument, float pitch, int heldSamples, float sampleRate, uint32_t seed,
                std::vector<float>& out);

/// Samples a note held `heldSamples` lasts, its release included.
int NoteSamples(const SynthInstrument& instrument, int heldSamples, float sampleRate);

}  // namespace pd::synth
