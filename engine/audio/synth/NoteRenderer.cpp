/*
 * Builds one note as mono samples by adding its layers one after another into a shared buffer.
 * RenderNote sizes and clears the buffer and gives each layer its own seed; two nested switches,
 * on wave and then on filter type, pick a template instance that runs oscillator, filter and
 * amplitude envelope. Pitch and cutoff are refreshed once per control block, the amplitude on each
 * sample. Both the buffer and the layer loops take their length from ReleaseSamples, which keeps
 * the writes inside the buffer.
 */
#include "engine/audio/synth/NoteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/EnvelopeGenerator.h"
#include "engine/audio/synth/StateVariableFilter.h"
#include "engine/audio/synth/SynthOscillator.h"

namespace pd::synth {

namespace {

// Pitch, vibrato and filter sweeps change every kControlBlock samples
// (2.8 kHz at 44.1 kHz): smooth to the ear, and the costly exp2 and tan
// run once a block instead of once a sample.
constexpr int kControlBlock = 16;

// Must match EnvelopeGenerator::releaseSamples, whose formula it repeats without building a
// generator. A release of 0.5 s at 44100 Hz gives 22050 samples; a release of 0 still gives 1.
int ReleaseSamples(const SynthLayer& layer, float sampleRate) {
    return static_cast<int>(std::ceil(std::max(1.0f, layer.envelope.release * sampleRate)));
}

/// The samples of one layer, added into `out`; W and F are the layer's
/// wave and filter type, fixed at compile time so the inner loop has no
/// branches on them.
template <SynthWave W, SynthFilterType F>
void RenderLayerOf(const SynthInstrument& instrument, const SynthLayer& layer, float pitch, int heldSamples,
                   float sampleRate, uint32_t seed, std::vector<float>& out) {
    const int total = heldSamples + ReleaseSamples(layer, sampleRate);
    EnvelopeGenerator amp(layer.envelope, sampleRate, heldSamples);
    // Released at the same sample as `amp`, but `total` follows the amplitude's release, so a
    // longer filter release is cut off with the note.
    EnvelopeGenerator sweep(layer.filter.envelope, sampleRate, heldSamples);
    const bool sweeping = F != SynthFilterType::None && layer.filter.envelopeOctaves != 0;
    StateVariableFilter filter;
    filter.Set(F, layer.filter.cutoff, layer.filter.resonance, sampleRate);
    SynthOscillator osc(W, layer.pulseWidth, seed);
    const SynthVibrato& vib = instrument.vibrato;
    const bool vibrating = vib.depth > 0 && vib.rate > 0;
    const float basePitch = pitch + layer.semitones + layer.cents / 100.0f;
    // The floor keeps the exponent below from dividing by zero.
    const float dropTime = std::max(1e-4f, layer.pitchDropTime);
    const float gain = layer.gain;
    float* dst = out.data();

    for (int blockStart = 0; blockStart < total; blockStart += kControlBlock) {
        const int end = std::min(total, blockStart + kControlBlock);
        float step = 0;
        if constexpr (W != SynthWave::Noise) {
            const float t = static_cast<float>(blockStart) / sampleRate;
            float semis = basePitch;
            if (layer.pitchDrop != 0) semis += layer.pitchDrop * std::exp(-t / dropTime);
            if (vibrating) {
                // Vibrato depth grows linearly over the delay: half way through it, half the depth
                // is applied.
                const float ramp = vib.delay > 0 ? std::min(1.0f, t / vib.delay) : 1.0f;
                float phase = vib.rate * t;
                phase -= std::floor(phase);
                semis += vib.depth * ramp * SineOfPhase(phase);
            }
            // Note 69 is 440 Hz and each 12 semitones double it: 81 gives 880 / 44100, about 0.02
            // cycles per sample. The upper clamp stays just under half a cycle per sample, the
            // highest pitch the sample rate can carry.
            step = std::clamp(440.0f * std::exp2((semis - 69.0f) / 12.0f) / sampleRate, 0.0f, 0.49f);
        }
        if (sweeping) {
            const float level = sweep.Next();
            // The sweep is measured in octaves: 2 octaves at level 1 put the cutoff at four times
            // its base, and level 0 leaves it unchanged.
            filter.Set(F, layer.filter.cutoff * std::exp2(layer.filter.envelopeOctaves * level), layer.filter.resonance,
                       sampleRate);
            // The block uses only its first sweep level, but the generator counts samples, so the
            // other levels are drawn and dropped to keep it in time with `amp`.
            for (int i = blockStart + 1; i < end; ++i) sweep.Next();
        }
        for (int i = blockStart; i < end; ++i)
            dst[i] += filter.template ProcessOf<F>(osc.template NextOf<W>(step)) * amp.Next() * gain;
    }
}

template <SynthWave W>
void RenderLayerWave(const SynthInstrument& instrument, const SynthLayer& layer, float pitch, int heldSamples,
                     float sampleRate, uint32_t seed, std::vector<float>& out) {
    switch (layer.filter.type) {
        case SynthFilterType::None:
            return RenderLayerOf<W, SynthFilterType::None>(instrument, layer, pitch, heldSamples, sampleRate, seed,
                                                           out);
        case SynthFilterType::LowPass:
            return RenderLayerOf<W, SynthFilterType::LowPass>(instrument, layer, pitch, heldSamples, sampleRate, seed,
                                                              out);
        case SynthFilterType::HighPass:
            return RenderLayerOf<W, SynthFilterType::HighPass>(instrument, layer, pitch, heldSamples, sampleRate, seed,
                                                               out);
        case SynthFilterType::BandPass:
            return RenderLayerOf<W, SynthFilterType::BandPass>(instrument, layer, pitch, heldSamples, sampleRate, seed,
                                                               out);
    }
}

// Picks the wave, then RenderLayerWave picks the filter: five waves by four filters make 20
// instances. A wave without a case here would add nothing to the buffer.
void RenderLayer(const SynthInstrument& instrument, const SynthLayer& layer, float pitch, int heldSamples,
                 float sampleRate, uint32_t seed, std::vector<float>& out) {
    switch (layer.wave) {
        case SynthWave::Sine:
            return RenderLayerWave<SynthWave::Sine>(instrument, layer, pitch, heldSamples, sampleRate, seed, out);
        case SynthWave::Triangle:
            return RenderLayerWave<SynthWave::Triangle>(instrument, layer, pitch, heldSamples, sampleRate, seed, out);
        case SynthWave::Square:
            return RenderLayerWave<SynthWave::Square>(instrument, layer, pitch, heldSamples, sampleRate, seed, out);
        case SynthWave::Saw:
            return RenderLayerWave<SynthWave::Saw>(instrument, layer, pitch, heldSamples, sampleRate, seed, out);
        case SynthWave::Noise:
            return RenderLayerWave<SynthWave::Noise>(instrument, layer, pitch, heldSamples, sampleRate, seed, out);
    }
}

}  // namespace

int NoteSamples(const SynthInstrument& instrument, int heldSamples, float sampleRate) {
    int longest = 0;
    for (const SynthLayer& layer : instrument.layers) longest = std::max(longest, ReleaseSamples(layer, sampleRate));
    return heldSamples + longest;
}

void RenderNote(const SynthInstrument& instrument, float pitch, int heldSamples, float sampleRate, uint32_t seed,
                std::vector<float>& out) {
    // Cleared because layers add into it, and sized for the longest release, so a layer with a
    // shorter one leaves the end untouched.
    out.assign(static_cast<size_t>(NoteSamples(instrument, heldSamples, sampleRate)), 0.0f);
    uint32_t layerSeed = seed;
    for (const SynthLayer& layer : instrument.layers) {
        // Steps the seed per layer, with unsigned wraparound, so two noise layers do not repeat
        // each other. Reordering layers therefore changes their noise.
        layerSeed = layerSeed * 1664525u + 1013904223u;
        RenderLayer(instrument, layer, pitch, heldSamples, sampleRate, layerSeed, out);
    }
}

}  // namespace pd::synth
