// The reference path: every pixel through the plain formulas. The vector
// kernels are held to it byte for byte.

#include <cstddef>

#include "packages/meshpaint/DabJob.h"

namespace pd::dab {

namespace {

// The high half of a 16 × 16-bit product, as the vector multiply gives it.
inline uint32_t MulHi(uint32_t a, uint32_t b) { return (a * b) >> 16; }

// Weight 0 … 65535 of a pixel at q = d² / r² (0 … 65535).
inline uint32_t Weight(uint32_t q, const Shape& s) {
    const uint32_t x = q > s.core ? q - s.core : 0;
    const uint32_t t = MulHi(x, s.bandMul) << s.bandShift;
    // 1 − smoothstep(t) = 3u² − 2u³ with u = 1 − t.
    const uint32_t u = 65535 - t;
    const uint32_t u2 = MulHi(u, u);
    const uint32_t u3 = MulHi(u2, u);
    const uint32_t coverage = u2 + 2 * (u2 - u3);
    return MulHi(coverage < 65535 ? coverage : 65535, s.strength);
}

// One channel moved towards `paint` by w / 65535 and rounded. Written as two
// high-half products so that the vector version is the same arithmetic.
inline uint8_t Lerp(uint32_t value, uint32_t paint, uint32_t w) {
    return static_cast<uint8_t>((MulHi(value << 8, 65535 - w) + MulHi(paint << 8, w) + 128) >> 8);
}

// "Paint over" of one pixel in straight alpha. At alpha 255 the colour
// weight is w itself and the alpha stays 255: exactly the vector lerp.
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

inline void BlendAt(uint8_t* p, uint32_t column, uint32_t rowQ, const Shape& shape, const uint8_t* paint) {
    const uint32_t q = (column & 0xFFFF) + rowQ;
    BlendPixel(p, Weight(q < 65535 ? q : 65535, shape), paint);
}

}  // namespace

void PaintScalar(const Job& job) {
    for (int y = job.y0; y <= job.y1; ++y) {
        const RowSpan& row = job.rows[y - job.y0];
        uint8_t* p =
            job.pixels +
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(job.width) + static_cast<std::size_t>(row.x0)) * 4;
        const uint32_t* columns = job.columns + (row.x0 - job.columnsX0);
        for (int i = 0; i <= row.x1 - row.x0; ++i) BlendAt(p + 4 * i, columns[i], row.q, job.shape, job.paint);
    }
}

void PaintLanesScalar(uint8_t* p, const uint32_t* columns, int first, int last, uint32_t rowQ, const Shape& shape,
                      const uint8_t* paint) {
    for (int i = first; i <= last; ++i) BlendAt(p + 4 * i, columns[i], rowQ, shape, paint);
}

}  // namespace pd::dab
