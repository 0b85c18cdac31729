#pragma once
// Deterministic mutations of parser inputs for the corpus replay: the same
// seed gives the same sequence of inputs on every machine and compiler (the
// 64-bit Mersenne Twister's output is fixed by the standard, and no
// library distribution is used).
//
// The mutations aim at what breaks text parsers: flipped bits, cut-off
// input, stray JSON punctuation, numbers far outside every range, deeply
// nested arrays and objects, control and non-UTF-8 bytes, repeated and
// spliced pieces, and words swapped for edge-case tokens.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace pd::testing {

class InputMutator {
public:
    explicit InputMutator(uint64_t seed) : _rng(seed) {}

    /// `input` with one to three mutations applied; `other` (another input
    /// of the same target) feeds splices. Inputs never grow past kMaxSize
    /// through repeats; one deep nesting may add up to kDeepest levels.
    std::string Mutate(std::string input, std::string_view other);

    static constexpr size_t kMaxSize = 256 * 1024;
    static constexpr size_t kDeepest = 100000;

private:
    /// A number in [0, n); 0 when n is 0.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(_rng() % n); }
    template <size_t N>
    const char* Pick(const char* const (&list)[N]) {
        return list[Below(N)];
    }

    void FlipBit(std::string& s);
    void Truncate(std::string& s);
    void InsertPunctuation(std::string& s);
    void HugeNumber(std::string& s);
    void DeepNesting(std::string& s);
    void InsertBytes(std::string& s);
    void EraseRange(std::string& s);
    void RepeatRange(std::string& s);
    void Splice(std::string& s, std::string_view other);
    void ReplaceWord(std::string& s);

    std::mt19937_64 _rng;
};

}  // namespace pd::testing
