#pragma once
// Runs a SynthEnvelope sample by sample for one note: linear attack, an
// exponential fall to the sustain level, and a release that fades smoothly
// to exactly zero (exponential times a linear ramp), so a note never ends
// with a click.

#include <cmath>

#include "engine/audio/synth/SynthSong.h"

namespace pd::synth {

class EnvelopeGenerator {
public:
    /// The note is released `releaseAt` samples after its start.
    EnvelopeGenerator(const SynthEnvelope& e, float sampleRate, int releaseAt)
        : _sustain(e.sustain), _releaseAt(releaseAt) {
        _attackStep = e.attack > 0 ? 1.0f / (e.attack * sampleRate) : 1.0f;
        _decayFactor = e.decay > 0 ? std::exp(-5.0f / (e.decay * sampleRate)) : 0.0f;
        _releaseSamples = std::fmax(1.0f, e.release * sampleRate);
        _releaseStep = 1.0f / _releaseSamples;
        _releaseFactor = std::exp(-4.0f / _releaseSamples);
    }

    /// Samples from the release until the level is 0.
    int releaseSamples() const { return static_cast<int>(std::ceil(_releaseSamples)); }

    float Next() {
        if (_n >= _releaseAt) {
            if (_n == _releaseAt) _releaseStart = _level;
            const float m = static_cast<float>(_n - _releaseAt);
            ++_n;
            if (m >= _releaseSamples) return 0.0f;
            _releaseCurve = m == 0 ? 1.0f : _releaseCurve * _releaseFactor;
            return _releaseStart * _releaseCurve * (1.0f - m * _releaseStep);
        }
        ++_n;
        if (_attacking) {
            _level += _attackStep;
            if (_level >= 1.0f) {
                _level = 1.0f;
                _attacking = false;
            }
        } else {
            _level = _sustain + (_level - _sustain) * _decayFactor;
        }
        return _level;
    }

private:
    float _sustain;
    int _releaseAt;
    float _attackStep = 1;
    float _decayFactor = 0;
    float _releaseSamples = 1;
    float _releaseStep = 1;
    float _releaseFactor = 1;
    int _n = 0;
    bool _attacking = true;
    float _level = 0;
    float _releaseStart = 0;
    float _releaseCurve = 1;
};

}  // namespace pd::synth
