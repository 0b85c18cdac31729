// The AVX2 kernel: eight pixels a register. Compiled with -mavx2 and
// called only on CPUs that have it (PaintRaster checks at run time).

#include "packages/meshpaint/DabJob.h"

#if defined(__x86_64__)
#if !defined(__AVX2__)
#error "DabKernelAvx2.cpp must be compiled with -mavx2"
#endif

#include <immintrin.h>

#include "packages/meshpaint/DabKernelRows.h"

namespace pd::dab {

namespace {

struct Avx2 {
    using Reg = __m256i;
    static constexpr int kLanes = 8;

    static Reg Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void Store(void* p, Reg v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    static Reg Set1(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static __m128i ShiftCount(int n) { return _mm_cvtsi32_si128(n); }

    static Reg Add16(Reg a, Reg b) { return _mm256_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm256_sub_epi16(a, b); }
    static Reg AddSat16(Reg a, Reg b) { return _mm256_adds_epu16(a, b); }
    static Reg SubSat16(Reg a, Reg b) { return _mm256_subs_epu16(a, b); }
    static Reg MulHi16(Reg a, Reg b) { return _mm256_mulhi_epu16(a, b); }
    static Reg Shl16(Reg a, __m128i n) { return _mm256_sll_epi16(a, n); }
    static Reg Shl16By8(Reg a) { return _mm256_slli_epi16(a, 8); }
    static Reg Shr16By8(Reg a) { return _mm256_srli_epi16(a, 8); }
    static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm256_xor_si256(a, b); }

    /// Weights of pixels 0 … 7 and 8 … 15 from 16 weights in 16-bit lanes,
    /// each doubled into its pixel's lane.
    static Reg DoubleLow(Reg w) {
        return _mm256_permute2x128_si256(_mm256_unpacklo_epi16(w, w), _mm256_unpackhi_epi16(w, w), 0x20);
    }
    static Reg DoubleHigh(Reg w) {
        return _mm256_permute2x128_si256(_mm256_unpacklo_epi16(w, w), _mm256_unpackhi_epi16(w, w), 0x31);
    }

    /// Every alpha byte is 255.
    static bool AllOpaque(Reg px) { return _mm256_testc_si256(px, _mm256_set1_epi32(static_cast<int>(0xFF000000u))); }
};

}  // namespace

void PaintAvx2(const Job& job) { PaintRows<Avx2>(job); }

}  // namespace pd::dab

#endif
