#include "packages/meshpaint/PaintRaster.h"

#include <algorithm>
#include <cmath>

// Sections:
//   integer helpers
//   code paths: detection and choice
//   Stamp: culling, fixed-point shape, columns and row spans, painting
//   checksum
//
// The per-pixel work lives in the kernels (DabKernel*.cpp); this file
// measures the dab once and hands every kernel the same job.

namespace pd {

namespace {

// --- integer helpers ---------------------------------------------------------

// Subpixel precision of positions: 8 fractional bits.
constexpr int kSub = 256;
constexpr int64_t kHalfPixel = kSub / 2;
static_assert(kSub == 1 << 8, "FloorSub and CeilSub shift by 8");

// floor(sqrt(n)). Exact for n < 2^52: there the double holds n exactly and its
// correctly rounded root never rounds up to the next integer. Every caller
// stays below 2^41.
int64_t ISqrt(int64_t n) { return static_cast<int64_t>(std::sqrt(static_cast<double>(n))); }

// floor(sqrt(a / b)) for a >= 0, b > 0 whose root is below 2^21, without an
// integer division: the floating-point estimate is off by at most one and
// c² × b <= a, exact in integers, settles it.
int64_t ISqrtOfQuotient(int64_t a, int64_t b) {
    int64_t c = static_cast<int64_t>(std::sqrt(static_cast<double>(a) / static_cast<double>(b)));
    if (c * c * b > a) --c;
    if ((c + 1) * (c + 1) * b <= a) ++c;
    return c;
}

// floor(a / kSub) and ceil(a / kSub); >> of a negative number is floor
// division by a power of two.
int64_t FloorSub(int64_t a) { return a >> 8; }
int64_t CeilSub(int64_t a) { return -(-a >> 8); }

// std::lround without the library call: the nearest integer, halves away
// from zero. x − trunc(x) is exact in binary floating point, so this is
// exact wherever the integer fits.
template <class F>
int64_t RoundHalfAway(F x) {
    const auto t = static_cast<int64_t>(x);
    const F frac = x - static_cast<F>(t);
    return t + (frac >= F(0.5)) - (frac <= F(-0.5));
}

float Clamp01OrZero(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN → 0

// --- code paths --------------------------------------------------------------

using dab::PaintFn;

PaintRaster::Simd DetectSimd() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return PaintRaster::Simd::Avx512;
    if (__builtin_cpu_supports("avx2")) return PaintRaster::Simd::Avx2;
    return PaintRaster::Simd::Sse2;
#else
    return PaintRaster::Simd::None;
#endif
}

PaintFn PaintFor(PaintRaster::Simd simd) {
    switch (simd) {
#if defined(__x86_64__)
        case PaintRaster::Simd::Avx512:
            return dab::PaintAvx512;
        case PaintRaster::Simd::Avx2:
            return dab::PaintAvx2;
        case PaintRaster::Simd::Sse2:
            return dab::PaintSse2;
#endif
        default:
            return dab::PaintScalar;
    }
}

PaintRaster::Simd gSimd = PaintRaster::bestSimd();
PaintFn gPaint = PaintFor(gSimd);

}  // namespace

void dab::OverrideKernel(PaintFn kernel) { gPaint = kernel ? kernel : PaintFor(gSimd); }

PaintRaster::Simd PaintRaster::bestSimd() {
    static const Simd best = DetectSimd();
    return best;
}

void PaintRaster::SetSimd(Simd simd) {
    const Simd best = bestSimd();
    gSimd = static_cast<int>(simd) <= static_cast<int>(best) ? simd : best;
    gPaint = PaintFor(gSimd);
}

PaintRaster::Simd PaintRaster::simd() { return gSimd; }

const char* PaintRaster::SimdName(Simd simd) {
    switch (simd) {
        case Simd::Sse2:
            return "sse2";
        case Simd::Avx2:
            return "avx2";
        case Simd::Avx512:
            return "avx512";
        default:
            return "scalar";
    }
}

// --- Stamp -----------------------------------------------------------------------

void PaintRaster::Bind(uint8_t* pixels, int width, int height) {
    const bool usable = pixels && width > 0 && height > 0;
    _pixels = usable ? pixels : nullptr;
    _width = usable ? width : 0;
    _height = usable ? height : 0;
    // A dab's box is at most 2 × kMaxRadius + 1 columns wide, and no wider
    // than the buffer.
    const int boxColumns = std::min(_width, 2 * static_cast<int>(kMaxRadius) + 2);
    const std::size_t columns = usable ? static_cast<std::size_t>(boxColumns + 2 * dab::kColumnPad) : 0;
    _columns.assign(columns, ~0u);
    _columns16.assign(columns, 0xFFFF);
    _rows.assign(static_cast<std::size_t>(_height), {});
}

const PaintRaster::BrushShape& PaintRaster::ShapeOf(const PaintBrush& brush, float r) {
    BrushShape& b = _brushShape;
    if (brush.radius == b.radius && brush.hardness == b.hardness && brush.opacity == b.opacity &&
        brush.color.a == b.alpha)
        return b;
    b = {brush.radius, brush.hardness, brush.opacity, brush.color.a};
    dab::Shape& shape = b.shape;
    shape.strength = static_cast<uint32_t>(
        RoundHalfAway(Clamp01OrZero(brush.opacity) * static_cast<float>(brush.color.a) * (65535.0f / 255.0f)));
    // The soft band stays about a pixel wide so a hard dab keeps a smooth rim.
    float hardness = Clamp01OrZero(brush.hardness);
    hardness = std::min(hardness, r > 1.0f ? 1.0f - 1.0f / r : 0.0f);
    shape.core = static_cast<uint32_t>(RoundHalfAway(hardness * hardness * 65536.0f));
    // bandMul · 2^bandShift ≤ 2^32 / band keeps t below 2^16 across the band.
    const uint64_t perBand = (uint64_t{1} << 32) / (65536 - shape.core);
    while ((perBand >> shape.bandShift) > 65535) ++shape.bandShift;
    shape.bandMul = static_cast<uint32_t>(perBand >> shape.bandShift);
    // At full strength the core (q <= core) has weight 65534 (see
    // dab::RowSpan); it is measured only when wide enough for a kernel to
    // fill.
    b.fillCore = shape.strength == 65535 && 2.0f * hardness * r >= static_cast<float>(dab::kMinCoreFill);

    b.r2F = RoundHalfAway(static_cast<double>(r) * static_cast<double>(r) * kSub * kSub);
    // d² ≤ r² keeps d² × scale ≤ 2^54.
    b.scale = (int64_t{1} << 54) / b.r2F;
    b.reachF = ISqrt(b.r2F);
    return b;
}

RectInt PaintRaster::Stamp(float cx, float cy, const PaintBrush& brush) {
    if (!_pixels || !(brush.radius > 0.0f) || !std::isfinite(cx) || !std::isfinite(cy)) return {};
    const float r = std::clamp(brush.radius, kMinRadius, kMaxRadius);
    if (cx + r <= 0.0f || cy + r <= 0.0f || cx - r >= static_cast<float>(_width) ||
        cy - r >= static_cast<float>(_height))
        return {};
    const BrushShape& brushShape = ShapeOf(brush, r);
    if (brushShape.shape.strength == 0) return {};
    dab::Job job{};
    job.shape = brushShape.shape;
    job.fillCore = brushShape.fillCore;
    const dab::Shape& shape = job.shape;
    const int64_t r2F = brushShape.r2F, scale = brushShape.scale, reachF = brushShape.reachF;

    // Fixed point; after the cull the centre is within kMaxRadius of the buffer.
    const int64_t cxF = RoundHalfAway(static_cast<double>(cx) * kSub);
    const int64_t cyF = RoundHalfAway(static_cast<double>(cy) * kSub);
    // q = d² × scale >> 38 (16 fractional bits).
    auto q16 = [scale](int64_t d2) { return static_cast<uint32_t>(std::min<int64_t>((d2 * scale) >> 38, 65535)); };

    // Pixel i is inside when |i·kSub + kHalfPixel − c| ≤ reach.
    const int y0 = static_cast<int>(std::max<int64_t>(CeilSub(cyF - reachF - kHalfPixel), 0));
    const int y1 = static_cast<int>(std::min<int64_t>(FloorSub(cyF + reachF - kHalfPixel), _height - 1));
    const int bx0 = static_cast<int>(std::max<int64_t>(CeilSub(cxF - reachF - kHalfPixel), 0));
    const int bx1 = static_cast<int>(std::min<int64_t>(FloorSub(cxF + reachF - kHalfPixel), _width - 1));
    if (y0 > y1 || bx0 > bx1) return {};

    uint32_t* columns = _columns.data() + dab::kColumnPad;
    uint16_t* columns16 = _columns16.data() + dab::kColumnPad;
    for (int x = bx0; x <= bx1; ++x) {
        const int64_t dxF = int64_t{x} * kSub + kHalfPixel - cxF;
        const uint32_t q = q16(dxF * dxF);
        columns[x - bx0] = dab::Twice(q);
        columns16[x - bx0] = static_cast<uint16_t>(q);
    }

    // Each row's span; the rows that paint nothing at the top and bottom
    // of the box are dropped. The core's span in a row is where a column's
    // q is at most core − the row's q.
    int touchedX0 = _width, touchedX1 = -1, touchedY0 = _height, touchedY1 = -1;
    for (int y = y0; y <= y1; ++y) {
        dab::RowSpan& span = _rows[static_cast<std::size_t>(y - y0)];
        span = {1, 0, 0, 1, 0};
        const int64_t dyF = int64_t{y} * kSub + kHalfPixel - cyF;
        const int64_t rest = r2F - dyF * dyF;
        if (rest < 0) continue;
        const int64_t halfF = ISqrt(rest);
        const int x0 = static_cast<int>(std::max<int64_t>(CeilSub(cxF - halfF - kHalfPixel), 0));
        const int x1 = static_cast<int>(std::min<int64_t>(FloorSub(cxF + halfF - kHalfPixel), _width - 1));
        if (x0 > x1) continue;
        span = {x0, x1, q16(dyF * dyF), 1, 0};
        if (job.fillCore && span.q <= shape.core) {
            // q16(dx²) <= T exactly when dx² × scale < (T + 1) × 2^38.
            const int64_t most = ((int64_t{shape.core - span.q} + 1) << 38) - 1;
            const int64_t coreF = ISqrtOfQuotient(most, scale);
            span.c0 = static_cast<int>(std::max<int64_t>(CeilSub(cxF - coreF - kHalfPixel), x0));
            span.c1 = static_cast<int>(std::min<int64_t>(FloorSub(cxF + coreF - kHalfPixel), x1));
        }
        touchedX0 = std::min(touchedX0, x0);
        touchedX1 = std::max(touchedX1, x1);
        touchedY0 = std::min(touchedY0, y);
        touchedY1 = y;
    }
    if (touchedX1 < 0) return {};

    job.pixels = _pixels;
    job.width = _width;
    job.y0 = touchedY0;
    job.y1 = touchedY1;
    job.rows = _rows.data() + (touchedY0 - y0);
    job.columns = _columns.data();
    job.columns16 = _columns16.data();
    job.columnsX0 = bx0 - dab::kColumnPad;
    job.paint[0] = brush.color.r;
    job.paint[1] = brush.color.g;
    job.paint[2] = brush.color.b;
    gPaint(job);
    return {touchedX0, touchedY0, touchedX1 - touchedX0 + 1, touchedY1 - touchedY0 + 1};
}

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
