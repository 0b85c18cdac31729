#pragma once
// Band-limited oscillators for the synthesiser: sine, triangle, square
// (pulse) and saw, with the steps of square and saw smoothed by polyBLEP so
// high notes do not alias into harsh noise; and white noise. Phase runs
// 0 … 1 per cycle; the caller passes the phase step (frequency / rate).

#include <cmath>
#include <cstdint>

#include "engine/audio/synth/SynthSong.h"

namespace pd::synth {

inline constexpr int kSineTableSize = 4096;
/// sin(2π·i / kSineTableSize) for i = 0 … kSineTableSize (the last repeats the first).
const float* SineTable();

/// sin(2π·phase) for phase in [0, 1), from the table (error below 1e-6).
inline float SineOfPhase(float phase) {
    static const float* const table = SineTable();
    const float x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    i = i < 0 ? 0 : (i >= kSineTableSize ? kSineTableSize - 1 : i);
    const float f = x - static_cast<float>(i);
    return table[i] + f * (table[i + 1] - table[i]);
}

/// Correction for a unit step at phase 0, spread over one phase step.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

/// Deterministic white noise in −1 … 1 (xorshift32).
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<int32_t>(_state)) * (1.0f / 2147483648.0f);
    }

private:
    uint32_t _state;
};

class SynthOscillator {
public:
    SynthOscillator(SynthWave wave, float pulseWidth, uint32_t seed)
        : _wave(wave), _pulseWidth(pulseWidth), _noise(seed) {}

    /// The next sample; `step` is the phase advance per sample (0 … 0.5).
    float Next(float step) {
        switch (_wave) {
            case SynthWave::Sine:
                return NextOf<SynthWave::Sine>(step);
            case SynthWave::Triangle:
                return NextOf<SynthWave::Triangle>(step);
            case SynthWave::Saw:
                return NextOf<SynthWave::Saw>(step);
            case SynthWave::Square:
                return NextOf<SynthWave::Square>(step);
            case SynthWave::Noise:
                return NextOf<SynthWave::Noise>(step);
        }
        return 0.0f;
    }

    /// Next() for a wave known at compile time (the renderer's inner loops).
    template <SynthWave W>
    float NextOf(float step) {
        const float t = _phase;
        _phase += step;
        if (_phase >= 1.0f) _phase -= 1.0f;
        if constexpr (W == SynthWave::Sine) {
            return SineOfPhase(t);
        } else if constexpr (W == SynthWave::Triangle) {
            return 1.0f - 4.0f * std::fabs(t - 0.5f);
        } else if constexpr (W == SynthWave::Saw) {
            return 2.0f * t - 1.0f - PolyBlep(t, step);
        } else if constexpr (W == SynthWave::Square) {
            float v = t < _pulseWidth ? 1.0f : -1.0f;
            v += PolyBlep(t, step);
            float t2 = t + 1.0f - _pulseWidth;
            if (t2 >= 1.0f) t2 -= 1.0f;
            v -= PolyBlep(t2, step);
            return v - (2.0f * _pulseWidth - 1.0f);  // no DC for narrow pulses
        } else {
            return _noise.Next();
        }
    }

private:
    SynthWave _wave;
    float _pulseWidth;
    float _phase = 0;
    NoiseSource _noise;
};

}  // namespace pd::synth
