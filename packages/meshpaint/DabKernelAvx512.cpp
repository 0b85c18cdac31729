// The AVX-512 kernel: sixteen pixels a register. Compiled with -mavx512f
// -mavx512bw and called only on CPUs that have both (PaintRaster checks at
// run time). The same row loop as the other kernels; only the operations
// below are its own.

#include "packages/meshpaint/DabJob.h"

#if defined(__x86_64__)
#if !defined(__AVX512F__) || !defined(__AVX512BW__)
#error "DabKernelAvx512.cpp must be compiled with -mavx512f -mavx512bw"
#endif

#include <immintrin.h>

#include "packages/meshpaint/DabKernelRows.h"

namespace pd::dab {

namespace {

struct Avx512 {
    using Reg = __m512i;
    static constexpr int kLanes = 16;

    static Reg Load(const void* p) { return _mm512_loadu_si512(p); }
    static void Store(void* p, Reg v) { _mm512_storeu_si512(p, v); }
    static Reg Set1(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
    static __m128i ShiftCount(int n) { return _mm_cvtsi32_si128(n); }

    static Reg Add16(Reg a, Reg b) { return _mm512_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm512_sub_epi16(a, b); }
    static Reg AddSat16(Reg a, Reg b) { return _mm512_adds_epu16(a, b); }
    static Reg SubSat16(Reg a, Reg b) { return _mm512_subs_epu16(a, b); }
    static Reg MulHi16(Reg a, Reg b) { return _mm512_mulhi_epu16(a, b); }
    static Reg Shl16(Reg a, __m128i n) { return _mm512_sll_epi16(a, n); }
    static Reg Shl16By8(Reg a) { return _mm512_slli_epi16(a, 8); }
    static Reg Shr16By8(Reg a) { return _mm512_srli_epi16(a, 8); }
    static Reg And(Reg a, Reg b) { return _mm512_and_si512(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm512_or_si512(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm512_xor_si512(a, b); }

    /// Weights of pixels 0 … 15 and 16 … 31 from 32 weights in 16-bit
    /// lanes, each doubled into its pixel's lane.
    static Reg DoubleLow(Reg w) { return _mm512_permutexvar_epi16(DoublingIndex(0), w); }
    static Reg DoubleHigh(Reg w) { return _mm512_permutexvar_epi16(DoublingIndex(16), w); }
    // 16-bit lane 2k and 2k + 1 take lane `from` + k.
    static Reg DoublingIndex(int from) {
        return _mm512_add_epi16(
            _mm512_srli_epi16(_mm512_set_epi16(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                               13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0),
                              1),
            _mm512_set1_epi16(static_cast<short>(from)));
    }

    /// Every alpha byte is 255: no pixel, read as a 32-bit number, is below 0xFF000000.
    static bool AllOpaque(Reg px) {
        return _mm512_cmplt_epu32_mask(px, _mm512_set1_epi32(static_cast<int>(0xFF000000u))) == 0;
    }
};

}  // namespace

void PaintAvx512(const Job& job) { PaintRows<Avx512>(job); }

}  // namespace pd::dab

#endif
