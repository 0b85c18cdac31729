#include "packages/meshpaint/PaintRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PD_MESHPAINT_AVX2 1
#endif

// Sections:
//   integer helpers
//   the dab's shape and one pixel's blend (the reference formulas)
//   row spans: reference, SSE2 and AVX2 blocks, tails
//   Stamp: culling, fixed-point set-up, rows and spans

namespace pd {

namespace {

// --- integer helpers ---------------------------------------------------------

// Subpixel precision of positions: 8 fractional bits.
constexpr int kSub = 256;
constexpr int64_t kHalfPixel = kSub / 2;

// floor(sqrt(n)). Exact for n < 2^52: there the double holds n exactly and its
// correctly rounded root never rounds up to the next integer. Every caller
// stays below 2^41.
int64_t ISqrt(int64_t n) { return static_cast<int64_t>(std::sqrt(static_cast<double>(n))); }

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

float Clamp01OrZero(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN → 0

// The high half of a 16 × 16-bit product, as the SIMD multiply gives it.
inline uint32_t MulHi(uint32_t a, uint32_t b) { return (a * b) >> 16; }

// --- shape and blend ---------------------------------------------------------

// Per-dab constants of the shape. All values are 16-bit fractions.
struct Shape {
    uint32_t core;      // q below this has full coverage (hardness²)
    uint32_t bandMul;   // t = (((q − core) × bandMul) >> 16) << bandShift spans
    int bandShift;      //   the band from core to rim as 0 … 65535
    uint32_t strength;  // opacity × colour alpha, 0 … 65535
};

// Weight 0 … 65535 of a pixel at q = d² / r² (0 … 65535).
inline uint32_t Weight(uint32_t q, const Shape& s) {
    const uint32_t x = q > s.core ? q - s.core : 0;
    const uint32_t t = MulHi(x, s.bandMul) << s.bandShift;
    // 1 − smoothstep(t) = 3u² − 2u³ with u = 1 − t.
    const uint32_t u = 65535 - t;
    const uint32_t u2 = MulHi(u, u);
    const uint32_t u3 = MulHi(u2, u);
    const uint32_t coverage = std::min<uint32_t>(u2 + 2 * (u2 - u3), 65535);
    return MulHi(coverage, s.strength);
}

// One channel moved towards `paint` by w / 65535 and rounded. Written as two
// high-half products so that the SIMD version is the same arithmetic.
inline uint8_t Lerp(uint32_t value, uint32_t paint, uint32_t w) {
    return static_cast<uint8_t>((MulHi(value << 8, 65535 - w) + MulHi(paint << 8, w) + 128) >> 8);
}

// "Paint over" of one pixel in straight alpha. At alpha 255 the colour
// weight is w itself and the alpha stays 255: exactly the SIMD lerp.
inline void BlendPixel(uint8_t* p, uint32_t w, const uint8_t* paint) {
    if (w == 0) return;
    const uint32_t da = p[3];
    uint32_t wc = w;
    if (da != 255) {
        // New alpha × 65535, in 0 … 255 × 65535.
        const uint64_t outA = uint64_t{w} * 255 + uint64_t{da} * (65535 - w);
        wc = static_cast<uint32_t>(uint64_t{w} * 255 * 65535 / outA);
        p[3] = static_cast<uint8_t>((outA + 32767) / 65535);
    }
    p[0] = Lerp(p[0], paint[0], wc);
    p[1] = Lerp(p[1], paint[1], wc);
    p[2] = Lerp(p[2], paint[2], wc);
}

// --- row spans ---------------------------------------------------------------

// Pixel i of the span has q = min(columns[i] + row, 65535).
struct Span {
    const uint16_t* columns;
    uint32_t row;
    const Shape* shape;
    const uint8_t* paint;
};

void BlendReference(uint8_t* p, int n, const Span& s) {
    for (int i = 0; i < n; ++i)
        BlendPixel(p + 4 * i, Weight(std::min<uint32_t>(s.columns[i] + s.row, 65535), *s.shape), s.paint);
}

// The SIMD blocks compute exactly the integers of Weight() and BlendPixel():
// mulhi_epu16 is MulHi, adds_epu16 is the min(…, 65535), and the alpha lane
// blends 255 with 255 and stays 255. A block whose pixels are not all
// opaque goes through BlendReference() instead.

#if defined(__SSE2__)
// Two pixels (eight 16-bit lanes, channel << 8) of the opaque lerp.
inline __m128i LerpTwoSse2(__m128i px8, __m128i w, __m128i paint8) {
    const __m128i notW = _mm_xor_si128(w, _mm_set1_epi16(-1));
    const __m128i sum = _mm_add_epi16(_mm_mulhi_epu16(px8, notW), _mm_mulhi_epu16(paint8, w));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Eight pixels.
struct Sse2Block {
    static constexpr int kPixels = 8;
    __m128i paint8, row, core, bandMul, bandShift, strength;

    explicit Sse2Block(const Span& s) {
        const auto c = [&](int i) { return static_cast<short>(s.paint[i] << 8); };
        paint8 =
            _mm_setr_epi16(c(0), c(1), c(2), static_cast<short>(0xFF00), c(0), c(1), c(2), static_cast<short>(0xFF00));
        row = _mm_set1_epi16(static_cast<short>(s.row));
        core = _mm_set1_epi16(static_cast<short>(s.shape->core));
        bandMul = _mm_set1_epi16(static_cast<short>(s.shape->bandMul));
        bandShift = _mm_cvtsi32_si128(s.shape->bandShift);
        strength = _mm_set1_epi16(static_cast<short>(s.shape->strength));
    }

    void Blend(uint8_t* p, const uint16_t* columns, const Span& s) const {
        const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i opaqueBoth = _mm_and_si128(_mm_cmpeq_epi8(a, opaque), _mm_cmpeq_epi8(b, opaque));
        if ((_mm_movemask_epi8(opaqueBoth) & 0x8888) != 0x8888) {
            BlendReference(p, kPixels, {columns, s.row, s.shape, s.paint});
            return;
        }
        const __m128i q = _mm_adds_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(columns)), row);
        const __m128i t = _mm_sll_epi16(_mm_mulhi_epu16(_mm_subs_epu16(q, core), bandMul), bandShift);
        const __m128i u = _mm_xor_si128(t, _mm_set1_epi16(-1));
        const __m128i u2 = _mm_mulhi_epu16(u, u);
        const __m128i d = _mm_sub_epi16(u2, _mm_mulhi_epu16(u2, u));
        const __m128i w = _mm_mulhi_epu16(_mm_adds_epu16(u2, _mm_add_epi16(d, d)), strength);

        const __m128i zero = _mm_setzero_si128();
        const __m128i wLo = _mm_unpacklo_epi16(w, w);  // w0 w0 w1 w1 w2 w2 w3 w3
        const __m128i wHi = _mm_unpackhi_epi16(w, w);  // w4 w4 … w7 w7
        const __m128i r0 = LerpTwoSse2(_mm_unpacklo_epi8(zero, a), _mm_unpacklo_epi32(wLo, wLo), paint8);
        const __m128i r1 = LerpTwoSse2(_mm_unpackhi_epi8(zero, a), _mm_unpackhi_epi32(wLo, wLo), paint8);
        const __m128i r2 = LerpTwoSse2(_mm_unpacklo_epi8(zero, b), _mm_unpacklo_epi32(wHi, wHi), paint8);
        const __m128i r3 = LerpTwoSse2(_mm_unpackhi_epi8(zero, b), _mm_unpackhi_epi32(wHi, wHi), paint8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(r0, r1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), _mm_packus_epi16(r2, r3));
    }
};
#endif

#if defined(PD_MESHPAINT_AVX2)
#define PD_AVX2 __attribute__((target("avx2")))

// Four pixels (sixteen lanes) of the opaque lerp.
PD_AVX2 inline __m256i LerpFourAvx2(__m256i px8, __m256i w, __m256i paint8) {
    const __m256i notW = _mm256_xor_si256(w, _mm256_set1_epi16(-1));
    const __m256i sum = _mm256_add_epi16(_mm256_mulhi_epu16(px8, notW), _mm256_mulhi_epu16(paint8, w));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// Eight pixels of a 256-bit register; `pairs` holds their weights doubled
// (w0 w0 … w3 w3 | w4 w4 … w7 w7). Unpacking works per 128-bit half, so
// the low unpack gives pixels 0, 1 | 4, 5 and the high one 2, 3 | 6, 7.
PD_AVX2 inline __m256i LerpEightAvx2(__m256i px, __m256i pairs, __m256i paint8) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = LerpFourAvx2(_mm256_unpacklo_epi8(zero, px), _mm256_unpacklo_epi32(pairs, pairs), paint8);
    const __m256i hi = LerpFourAvx2(_mm256_unpackhi_epi8(zero, px), _mm256_unpackhi_epi32(pairs, pairs), paint8);
    return _mm256_packus_epi16(lo, hi);
}

// Sixteen pixels.
struct Avx2Block {
    static constexpr int kPixels = 16;
    __m256i paint8, row, core, bandMul, strength;
    __m128i bandShift;

    PD_AVX2 explicit Avx2Block(const Span& s) {
        const auto c = [&](int i) { return static_cast<short>(s.paint[i] << 8); };
        const auto a = static_cast<short>(0xFF00);
        paint8 = _mm256_setr_epi16(c(0), c(1), c(2), a, c(0), c(1), c(2), a, c(0), c(1), c(2), a, c(0), c(1), c(2), a);
        row = _mm256_set1_epi16(static_cast<short>(s.row));
        core = _mm256_set1_epi16(static_cast<short>(s.shape->core));
        bandMul = _mm256_set1_epi16(static_cast<short>(s.shape->bandMul));
        bandShift = _mm_cvtsi32_si128(s.shape->bandShift);
        strength = _mm256_set1_epi16(static_cast<short>(s.shape->strength));
    }

    PD_AVX2 void Blend(uint8_t* p, const uint16_t* columns, const Span& s) const {
        const __m256i opaque = _mm256_set1_epi8(static_cast<char>(0xFF));
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const __m256i opaqueBoth = _mm256_and_si256(_mm256_cmpeq_epi8(a, opaque), _mm256_cmpeq_epi8(b, opaque));
        if ((static_cast<uint32_t>(_mm256_movemask_epi8(opaqueBoth)) & 0x88888888u) != 0x88888888u) {
            BlendReference(p, kPixels, {columns, s.row, s.shape, s.paint});
            return;
        }
        const __m256i q = _mm256_adds_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns)), row);
        const __m256i t = _mm256_sll_epi16(_mm256_mulhi_epu16(_mm256_subs_epu16(q, core), bandMul), bandShift);
        const __m256i u = _mm256_xor_si256(t, _mm256_set1_epi16(-1));
        const __m256i u2 = _mm256_mulhi_epu16(u, u);
        const __m256i d = _mm256_sub_epi16(u2, _mm256_mulhi_epu16(u2, u));
        const __m256i w = _mm256_mulhi_epu16(_mm256_adds_epu16(u2, _mm256_add_epi16(d, d)), strength);

        // w holds w0 … w7 | w8 … w15; the doubled weights of pixels 0 … 7
        // and 8 … 15, each as (first four | last four).
        const __m256i pLo = _mm256_unpacklo_epi16(w, w);  // w0..w3 | w8..w11, doubled
        const __m256i pHi = _mm256_unpackhi_epi16(w, w);  // w4..w7 | w12..w15, doubled
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p),
                            LerpEightAvx2(a, _mm256_permute2x128_si256(pLo, pHi, 0x20), paint8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 32),
                            LerpEightAvx2(b, _mm256_permute2x128_si256(pLo, pHi, 0x31), paint8));
    }
};
#endif

// Whole blocks over the span, then the tail: its pixels are copied into an
// opaque block-sized scratch, blended there as one block, and copied back,
// so short spans take the same path as long ones. The column buffer is
// padded, so the last block may read columns past the span. Written out per
// block type so each loop is compiled for its instruction set.
#define PD_MESHPAINT_BLEND_BLOCKS(Block)                                                           \
    const Block block(s);                                                                          \
    int i = 0;                                                                                     \
    for (; i + Block::kPixels <= n; i += Block::kPixels) block.Blend(p + 4 * i, s.columns + i, s); \
    if (i == n) return;                                                                            \
    alignas(32) uint8_t scratch[Block::kPixels * 4];                                               \
    std::memset(scratch, 0xFF, sizeof scratch);                                                    \
    const auto bytes = static_cast<std::size_t>(n - i) * 4;                                        \
    std::memcpy(scratch, p + 4 * i, bytes);                                                        \
    block.Blend(scratch, s.columns + i, s);                                                        \
    std::memcpy(p + 4 * i, scratch, bytes);

#if defined(PD_MESHPAINT_AVX2)
PD_AVX2 void BlendAvx2(uint8_t* p, int n, const Span& s) { PD_MESHPAINT_BLEND_BLOCKS(Avx2Block) }
#endif
#if defined(__SSE2__)
void BlendSse2(uint8_t* p, int n, const Span& s) { PD_MESHPAINT_BLEND_BLOCKS(Sse2Block) }
#endif
#undef PD_MESHPAINT_BLEND_BLOCKS

using BlendFn = void (*)(uint8_t*, int, const Span&);

// Padding of the column buffer: one block's worth.
constexpr int kColumnPad = 16;

PaintRaster::Simd DetectSimd() {
#if defined(PD_MESHPAINT_AVX2)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return PaintRaster::Simd::Avx2;
#endif
#if defined(__SSE2__)
    return PaintRaster::Simd::Sse2;
#else
    return PaintRaster::Simd::None;
#endif
}

PaintRaster::Simd gSimd = PaintRaster::bestSimd();

BlendFn BlendFor(PaintRaster::Simd simd) {
    switch (simd) {
#if defined(PD_MESHPAINT_AVX2)
        case PaintRaster::Simd::Avx2:
            return BlendAvx2;
#endif
#if defined(__SSE2__)
        case PaintRaster::Simd::Sse2:
            return BlendSse2;
#endif
        default:
            return BlendReference;
    }
}

BlendFn gBlend = BlendFor(gSimd);

}  // namespace

// --- Stamp -----------------------------------------------------------------------

void PaintRaster::Bind(uint8_t* pixels, int width, int height) {
    const bool usable = pixels && width > 0 && height > 0;
    _pixels = usable ? pixels : nullptr;
    _width = usable ? width : 0;
    _height = usable ? height : 0;
    // A dab's box is at most 2 × kMaxRadius + 1 columns wide.
    const int boxColumns = std::min(_width, 2 * static_cast<int>(kMaxRadius) + 2);
    _columns.assign(static_cast<std::size_t>(usable ? boxColumns + kColumnPad : 0), 65535);
}

RectInt PaintRaster::Stamp(float cx, float cy, const PaintBrush& brush) {
    if (!_pixels || !(brush.radius > 0.0f) || !std::isfinite(cx) || !std::isfinite(cy)) return {};
    const float r = std::clamp(brush.radius, kMinRadius, kMaxRadius);
    if (cx + r <= 0.0f || cy + r <= 0.0f || cx - r >= static_cast<float>(_width) ||
        cy - r >= static_cast<float>(_height))
        return {};

    Shape shape{};
    shape.strength = static_cast<uint32_t>(
        std::lround(Clamp01OrZero(brush.opacity) * static_cast<float>(brush.color.a) * (65535.0f / 255.0f)));
    if (shape.strength == 0) return {};
    // The soft band stays about a pixel wide so a hard dab keeps a smooth rim.
    float hardness = Clamp01OrZero(brush.hardness);
    hardness = std::min(hardness, r > 1.0f ? 1.0f - 1.0f / r : 0.0f);
    shape.core = static_cast<uint32_t>(std::lround(hardness * hardness * 65536.0f));
    // bandMul · 2^bandShift ≤ 2^32 / band keeps t below 2^16 across the band.
    const uint64_t perBand = (uint64_t{1} << 32) / (65536 - shape.core);
    while ((perBand >> shape.bandShift) > 65535) ++shape.bandShift;
    shape.bandMul = static_cast<uint32_t>(perBand >> shape.bandShift);

    // Fixed point; after the cull the centre is within kMaxRadius of the buffer.
    const int64_t cxF = std::llround(static_cast<double>(cx) * kSub);
    const int64_t cyF = std::llround(static_cast<double>(cy) * kSub);
    const int64_t r2F = std::llround(static_cast<double>(r) * static_cast<double>(r) * kSub * kSub);
    // q = d² × scale >> 38 (16 fractional bits); d² ≤ r² keeps d² × scale ≤ 2^54.
    const int64_t scale = (int64_t{1} << 54) / r2F;
    auto q16 = [scale](int64_t d2) { return static_cast<uint32_t>(std::min<int64_t>((d2 * scale) >> 38, 65535)); };
    const int64_t reachF = ISqrt(r2F);

    // Pixel i is inside when |i·kSub + kHalfPixel − c| ≤ reach.
    const int y0 = static_cast<int>(std::max<int64_t>(CeilDiv(cyF - reachF - kHalfPixel, kSub), 0));
    const int y1 = static_cast<int>(std::min<int64_t>(FloorDiv(cyF + reachF - kHalfPixel, kSub), _height - 1));
    const int bx0 = static_cast<int>(std::max<int64_t>(CeilDiv(cxF - reachF - kHalfPixel, kSub), 0));
    const int bx1 = static_cast<int>(std::min<int64_t>(FloorDiv(cxF + reachF - kHalfPixel, kSub), _width - 1));
    if (y0 > y1 || bx0 > bx1) return {};
    for (int x = bx0; x <= bx1; ++x) {
        const int64_t dxF = int64_t{x} * kSub + kHalfPixel - cxF;
        _columns[static_cast<std::size_t>(x - bx0)] = static_cast<uint16_t>(q16(dxF * dxF));
    }
    const uint8_t paint[3] = {brush.color.r, brush.color.g, brush.color.b};
    int touchedX0 = _width, touchedX1 = -1, touchedY0 = _height, touchedY1 = -1;

    for (int y = y0; y <= y1; ++y) {
        const int64_t dyF = int64_t{y} * kSub + kHalfPixel - cyF;
        const int64_t rest = r2F - dyF * dyF;
        if (rest < 0) continue;
        const int64_t halfF = ISqrt(rest);
        const int x0 = static_cast<int>(std::max<int64_t>(CeilDiv(cxF - halfF - kHalfPixel, kSub), 0));
        const int x1 = static_cast<int>(std::min<int64_t>(FloorDiv(cxF + halfF - kHalfPixel, kSub), _width - 1));
        if (x0 > x1) continue;
        touchedX0 = std::min(touchedX0, x0);
        touchedX1 = std::max(touchedX1, x1);
        touchedY0 = std::min(touchedY0, y);
        touchedY1 = y;

        uint8_t* pixels = _pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x0) * 4;
        const uint16_t* columns = &_columns[static_cast<std::size_t>(x0 - bx0)];
        gBlend(pixels, x1 - x0 + 1, {columns, q16(dyF * dyF), &shape, paint});
    }
    if (touchedX1 < 0) return {};
    return {touchedX0, touchedY0, touchedX1 - touchedX0 + 1, touchedY1 - touchedY0 + 1};
}

PaintRaster::Simd PaintRaster::bestSimd() {
    static const Simd best = DetectSimd();
    return best;
}

void PaintRaster::SetSimd(Simd simd) {
    const Simd best = bestSimd();
    gSimd = static_cast<int>(simd) <= static_cast<int>(best) ? simd : best;
    gBlend = BlendFor(gSimd);
}

PaintRaster::Simd PaintRaster::simd() { return gSimd; }

// --- checksum --------------------------------------------------------------------

uint64_t PaintRaster::Checksum(const uint8_t* bytes, std::size_t size) {
    uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace pd
