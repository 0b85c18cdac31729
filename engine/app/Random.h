#pragma once
// The one shared uniform random generator (xoshiro256**). Game code never
// seeds it; the runner seeds it from --seed, otherwise from entropy.

#include <cstdint>

namespace pd {

class Random {
public:
    /// Uniform over 0 … n − 1, without modulo bias; 0 when n <= 0.
    static int Range(int n);
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [0, 1).
    static float Value();
    /// Uniform float in [a, b].
    static float Range(float a, float b);

    static void Seed(uint64_t seed);
    static void SeedFromEntropy();
    static uint64_t NextU64();

private:
    static inline uint64_t _s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                    0x2545F4914F6CDD1Dull};
};

}  // namespace pd
