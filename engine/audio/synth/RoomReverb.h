#pragma once
// A small stereo room: parallel damped comb filters into series all-pass
// filters per side (the classic Schroeder–Moorer layout), the right side
// slightly detuned from the left for width.

#include <cstddef>
#include <vector>

namespace pd::synth {

class RoomReverb {
public:
    /// `size` and `damping` 0 … 1.
    RoomReverb(float size, float damping, float sampleRate);

    /// Feeds `count` mono input samples and adds the room, times `level`,
    /// to `left` and `right` (each `count` long).
    void Process(const float* input, float* left, float* right, std::size_t count, float level);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t at = 0;
        float low = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t at = 0;
    };
    void RunSide(int side, const float* input, float* out, std::size_t count);

    std::vector<Comb> _combs[2];
    std::vector<AllPass> _allPasses[2];
    float _feedback;
    float _damp;
};

}  // namespace pd::synth
