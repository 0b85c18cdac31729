#include "engine/audio/synth/RoomReverb.h"

#include <algorithm>

namespace pd::synth {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do
// not pile up on one pitch; the right side is offset by kSpread.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[] = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr float kInputGain = 0.015f;
// Brings the room back to about the level of its input.
constexpr float kOutputGain = 3.0f;
constexpr std::size_t kBlock = 256;

}  // namespace

RoomReverb::RoomReverb(float size, float damping, float sampleRate)
    : _feedback(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), _damp(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
    const float scale = sampleRate / 44100.0f;
    for (int side = 0; side < 2; ++side) {
        for (int length : kCombLengths) {
            Comb c;
            c.buffer.assign(static_cast<size_t>(std::max(1.0f, (length + side * kSpread) * scale)), 0.0f);
            _combs[side].push_back(std::move(c));
        }
        for (int length : kAllPassLengths) {
            AllPass a;
            a.buffer.assign(static_cast<size_t>(std::max(1.0f, (length + side * kSpread) * scale)), 0.0f);
            _allPasses[side].push_back(std::move(a));
        }
    }
}

void RoomReverb::RunSide(int side, const float* input, float* out, std::size_t count) {
    // One filter at a time over the whole block: each loop keeps its state
    // in registers and walks its buffer in order.
    // Four combs per pass over the block: their feedback chains do not
    // depend on each other, so the processor overlaps them.
    std::fill(out, out + count, 0.0f);
    std::vector<Comb>& combs = _combs[side];
    const float keep = 1.0f - _damp, damp = _damp, feedback = _feedback;
    for (std::size_t g = 0; g + 4 <= combs.size(); g += 4) {
        float* buf[4];
        std::size_t size[4], at[4];
        float low[4];
        for (int k = 0; k < 4; ++k) {
            Comb& c = combs[g + static_cast<std::size_t>(k)];
            buf[k] = c.buffer.data();
            size[k] = c.buffer.size();
            at[k] = c.at;
            low[k] = c.low;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const float in = input[i] * kInputGain;
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                const float y = buf[k][at[k]];
                low[k] = y * keep + low[k] * damp;
                buf[k][at[k]] = in + low[k] * feedback;
                if (++at[k] == size[k]) at[k] = 0;
                sum += y;
            }
            out[i] += sum;
        }
        for (int k = 0; k < 4; ++k) {
            Comb& c = combs[g + static_cast<std::size_t>(k)];
            c.at = at[k];
            c.low = low[k];
        }
    }
    for (AllPass& a : _allPasses[side]) {
        float* buf = a.buffer.data();
        const std::size_t size = a.buffer.size();
        std::size_t at = a.at;
        for (std::size_t i = 0; i < count; ++i) {
            const float delayed = buf[at];
            buf[at] = out[i] + delayed * 0.5f;
            if (++at == size) at = 0;
            out[i] = delayed - out[i];
        }
        a.at = at;
    }
}

void RoomReverb::Process(const float* input, float* left, float* right, std::size_t count, float level) {
    const float gain = level * kOutputGain;
    float side[kBlock];
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t n = std::min(kBlock, count - start);
        RunSide(0, input + start, side, n);
        for (std::size_t i = 0; i < n; ++i) left[start + i] += side[i] * gain;
        RunSide(1, input + start, side, n);
        for (std::size_t i = 0; i < n; ++i) right[start + i] += side[i] * gain;
    }
}

}  // namespace pd::synth
