/*
 * Builds the sine table on the first call and shares it from then on; the extra last entry lets
 * SineOfPhase read table[i + 1] at the final index.
 */
#include "engine/audio/synth/SynthOscillator.h"

#include <array>
#include <cstddef>

namespace pd::synth {

const float* SineTable() {
    static const std::array<float, kSineTableSize + 1> table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize));
        return t;
    }();
    return table.data();
}

}  // namespace pd::synth
