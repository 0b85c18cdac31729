/*
 * Runs two equally long circular buffers on one shared index, so a sample is heard again one full
 * delay after it was written, each time low-passed and scaled on its way to the opposite side.
 */
#include "engine/audio/synth/PingPongDelay.h"

#include <algorithm>
#include <cmath>

namespace pd::synth {

// Each buffer has at least one slot, since Process reads before it writes.
PingPongDelay::PingPongDelay(int delaySamples, float feedback, float damping, float sampleRate)
    : _left(static_cast<size_t>(std::max(1, delaySamples)), 0.0f),
      _right(static_cast<size_t>(std::max(1, delaySamples)), 0.0f),
      _feedback(feedback),
      _damp(std::exp(-2.0f * 3.14159265f * std::clamp(damping, 20.0f, 0.45f * sampleRate) / sampleRate)) {}

void PingPongDelay::Process(float input, float& left, float& right) {
    const float outLeft = _left[_at];
    const float outRight = _right[_at];
    _lowLeft = outLeft + (_lowLeft - outLeft) * _damp;
    _lowRight = outRight + (_lowRight - outRight) * _damp;
    // The input enters on the left; each side feeds the other.
    _left[_at] = input + _lowRight * _feedback;
    _right[_at] = _lowLeft * _feedback;
    if (++_at == _left.size()) _at = 0;
    left += outLeft;
    right += outRight;
}

}  // namespace pd::synth
