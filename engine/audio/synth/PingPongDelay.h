#pragma once
// A stereo echo whose repeats alternate between left and right; each
// repeat is darker than the last (a low-pass in the feedback path).

#include <cstddef>
#include <vector>

namespace pd::synth {

class PingPongDelay {
public:
    /// `delaySamples` ≥ 1; `feedback` 0 … 0.9; `damping` the feedback's
    /// low-pass cutoff in Hz.
    PingPongDelay(int delaySamples, float feedback, float damping, float sampleRate);

    /// Feeds one mono input sample and adds the echo to `left` and `right`.
    void Process(float input, float& left, float& right);

private:
    std::vector<float> _left, _right;
    std::size_t _at = 0;
    float _feedback;
    float _damp;  // one-pole coefficient
    float _lowLeft = 0, _lowRight = 0;
};

}  // namespace pd::synth
