#pragma once
// Two-pole state-variable filter in the trapezoidal (zero-delay feedback)
// form: stays stable and smooth while its cutoff moves, which the filter
// envelopes of plucked and swept sounds need.

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/SynthSong.h"

namespace pd::synth {

class StateVariableFilter {
public:
    /// `resonance` 0 … 0.95; the cutoff is kept below 0.45 × the rate.
    void Set(SynthFilterType type, float cutoff, float resonance, float sampleRate) {
        _type = type;
        const float fc = std::clamp(cutoff, 10.0f, 0.45f * sampleRate);
        const float g = std::tan(3.14159265f * fc / sampleRate);
        _k = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
        _a1 = 1.0f / (1.0f + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    /// A Butterworth-like response (no resonance peak).
    void SetPlain(SynthFilterType type, float cutoff, float sampleRate) {
        Set(type, cutoff, 1.0f - 0.70710678f, sampleRate);
    }

    float Process(float v0) {
        switch (_type) {
            case SynthFilterType::LowPass:
                return ProcessOf<SynthFilterType::LowPass>(v0);
            case SynthFilterType::BandPass:
                return ProcessOf<SynthFilterType::BandPass>(v0);
            case SynthFilterType::HighPass:
                return ProcessOf<SynthFilterType::HighPass>(v0);
            case SynthFilterType::None:
                break;
        }
        return v0;
    }

    /// Process() for a type known at compile time (the renderer's inner loops).
    template <SynthFilterType T>
    float ProcessOf(float v0) {
        if constexpr (T == SynthFilterType::None) {
            return v0;
        } else {
            const float v3 = v0 - _ic2;
            const float v1 = _a1 * _ic1 + _a2 * v3;
            const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
            _ic1 = 2.0f * v1 - _ic1;
            _ic2 = 2.0f * v2 - _ic2;
            if constexpr (T == SynthFilterType::LowPass) return v2;
            if constexpr (T == SynthFilterType::BandPass) return v1;
            return v0 - _k * v1 - v2;
        }
    }

private:
    SynthFilterType _type = SynthFilterType::None;
    float _k = 2, _a1 = 1, _a2 = 0, _a3 = 0;
    float _ic1 = 0, _ic2 = 0;
};

}  // namespace pd::synth
