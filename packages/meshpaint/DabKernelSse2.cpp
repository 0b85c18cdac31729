// The SSE2 kernel: four pixels a register. SSE2 is part of every x86-64
// CPU, so this is the floor of the vector paths there.

#include "packages/meshpaint/DabJob.h"

#if defined(__x86_64__)

#include <emmintrin.h>

#include "packages/meshpaint/DabKernelRows.h"

namespace pd::dab {

namespace {

struct Sse2 {
    using Reg = __m128i;
    static constexpr int kLanes = 4;

    static Reg Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static void Store(void* p, Reg v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static Reg Set1(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static __m128i ShiftCount(int n) { return _mm_cvtsi32_si128(n); }

    static Reg Add16(Reg a, Reg b) { return _mm_add_epi16(a, b); }
    static Reg Sub16(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
    static Reg AddSat16(Reg a, Reg b) { return _mm_adds_epu16(a, b); }
    static Reg SubSat16(Reg a, Reg b) { return _mm_subs_epu16(a, b); }
    static Reg MulHi16(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
    static Reg Shl16(Reg a, __m128i n) { return _mm_sll_epi16(a, n); }
    static Reg Shl16By8(Reg a) { return _mm_slli_epi16(a, 8); }
    static Reg Shr16By8(Reg a) { return _mm_srli_epi16(a, 8); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm_xor_si128(a, b); }

    /// Weights of pixels 0 … 3 and 4 … 7 from 8 weights in 16-bit lanes,
    /// each doubled into its pixel's lane.
    static Reg DoubleLow(Reg w) { return _mm_unpacklo_epi16(w, w); }
    static Reg DoubleHigh(Reg w) { return _mm_unpackhi_epi16(w, w); }

    /// Every alpha byte is 255.
    static bool AllOpaque(Reg px) {
        return (_mm_movemask_epi8(_mm_cmpeq_epi8(px, _mm_set1_epi32(-1))) & 0x8888) == 0x8888;
    }
};

}  // namespace

void PaintSse2(const Job& job) { PaintRows<Sse2>(job); }

}  // namespace pd::dab

#endif
