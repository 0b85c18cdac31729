/*
 * Produces random numbers with xoshiro256** seeded through SplitMix64; ranges and floats all draw
 * on NextU64, so a given seed repeats its sequence.
 */
#include "engine/app/Random.h"

#include <random>

namespace pd {

namespace {
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed on each call, so the four words differ and cannot all be zero, a
    // state the generator would never leave.
    for (auto& s : _s) s = SplitMix(seed);
}

void Random::SeedFromEntropy() {
    std::random_device rd;
    Seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

int Random::Range(int n) {
    if (n <= 0) return 0;
    // Rejection sampling on the top of the range keeps every value equally likely.
    const uint64_t bound = static_cast<uint64_t>(n);
    // A multiple of bound: for n = 10 the top 6 values are redrawn.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    uint64_t x;
    do x = NextU64();
    while (x >= limit);
    return static_cast<int>(x % bound);
}

int Random::Range(int lo, int hi) { return hi <= lo ? lo : lo + Range(hi - lo); }

// The top 24 bits fit a float exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace pd
