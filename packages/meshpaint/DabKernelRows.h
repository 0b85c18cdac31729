#pragma once
// The row loop every vector kernel shares, over a set of vector operations
// `V` (one per instruction set; see the DabKernel*.cpp files). Instantiate
// it only with a `V` from an anonymous namespace: each instantiation is
// then private to the file that makes it, compiled for that file's
// instruction set, and no copy of it can be linked into code that runs
// elsewhere. (Everything else here is data or `static`, for the same
// reason.)
//
// A register holds V::kLanes pixels, one RGBA pixel a 32-bit lane. Each
// row's span is painted from its left end in blocks of two registers,
// whose 2 × kLanes weights are computed once in 16-bit lanes and then
// doubled into each pixel's lane; the rest of the span, fewer than two
// registers of pixels, goes in one masked block or in single registers
// ("windows", whose weights come from the doubled column values). A block
// or window that would pass the buffer's right edge is moved left to end
// there. Lanes outside the span (or already painted by the block before)
// get weight 0, which leaves an opaque pixel exactly as it was, so they
// are simply stored back. A block or window with a pixel that is not
// opaque goes through the reference formulas, lane by lane.
//
// A dab at full strength has a core of weight 65534, which paints every
// pixel exactly the opaque paint colour (see RowSpan): where a row's core
// is wide, the soft band either side is blended and the core is filled.
//
// The arithmetic is that of DabKernelScalar.cpp, lane for lane: mulhi is
// MulHi, the saturating adds are the min(…, 65535); colours are split into
// the even bytes (red, blue) and the odd bytes (green, alpha) of each
// pixel, each as a 16-bit value << 8, so that a pixel's weight sits in
// both halves of its lane. The alpha of an opaque pixel blends 255 with
// 255 and stays 255.

#include <cstddef>

#include "packages/meshpaint/DabJob.h"

namespace pd::dab {

// Masks of 16-bit lanes: kHalfLaneMasks.lanes + 32 − first has all ones
// from lane `first` up, kHalfLaneMasks.lanes + 63 − last up to lane `last`.
struct HalfLaneMasks {
    alignas(64) uint16_t lanes[96];
};
static constexpr HalfLaneMasks MakeHalfLaneMasks() {
    HalfLaneMasks m{};
    for (int i = 32; i < 64; ++i) m.lanes[i] = 0xFFFF;
    return m;
}
inline constexpr HalfLaneMasks kHalfLaneMasks = MakeHalfLaneMasks();

// The per-dab constants, in registers.
template <class V>
struct DabRegs {
    using Reg = typename V::Reg;
    Reg core, bandMul, strength, paintEven, paintOdd;
    decltype(V::ShiftCount(0)) bandShift;

    explicit DabRegs(const Job& job)
        : core(V::Set1(Twice(job.shape.core))),
          bandMul(V::Set1(Twice(job.shape.bandMul))),
          strength(V::Set1(Twice(job.shape.strength))),
          // The paint's even channels (red, blue) and odd ones (green, alpha 255), << 8.
          paintEven(V::Set1(uint32_t{job.paint[0]} << 8 | uint32_t{job.paint[2]} << 24)),
          paintOdd(V::Set1(uint32_t{job.paint[1]} << 8 | 0xFF000000u)),
          bandShift(V::ShiftCount(job.shape.bandShift)) {}
};

// Weight, as Weight() in the reference, of q values in 16-bit lanes.
template <class V>
inline typename V::Reg Weight(typename V::Reg columns, typename V::Reg rowQ, const DabRegs<V>& k) {
    using Reg = typename V::Reg;
    const Reg q = V::AddSat16(columns, rowQ);
    const Reg t = V::Shl16(V::MulHi16(V::SubSat16(q, k.core), k.bandMul), k.bandShift);
    const Reg u = V::Xor(t, V::Set1(~0u));
    const Reg u2 = V::MulHi16(u, u);
    const Reg d = V::Sub16(u2, V::MulHi16(u2, u));
    return V::MulHi16(V::AddSat16(u2, V::Add16(d, d)), k.strength);
}

// Opaque pixels moved towards the paint by their doubled weights, as
// Lerp() in the reference.
template <class V>
inline typename V::Reg Lerp(typename V::Reg px, typename V::Reg w, const DabRegs<V>& k) {
    using Reg = typename V::Reg;
    const Reg oddBytes = V::Set1(0xFF00FF00u), half = V::Set1(Twice(128));
    const Reg notW = V::Xor(w, V::Set1(~0u));
    const Reg even = V::Add16(V::Add16(V::MulHi16(V::Shl16By8(px), notW), V::MulHi16(k.paintEven, w)), half);
    const Reg odd = V::Add16(V::Add16(V::MulHi16(V::And(px, oddBytes), notW), V::MulHi16(k.paintOdd, w)), half);
    return V::Or(V::Shr16By8(even), V::And(odd, oddBytes));
}

template <class V>
void PaintRows(const Job& job) {
    using Reg = typename V::Reg;
    constexpr int kLanes = V::kLanes;
    // Everything the loops read is copied to locals first: the pixel stores
    // may alias any memory, so fields read through a pointer would be
    // loaded again after every store.
    uint8_t* const pixels = job.pixels;
    const int width = job.width;
    if (width < kLanes) {
        PaintScalar(job);
        return;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const uint32_t* const columns32 = job.columns - job.columnsX0;  // indexed by x
    const uint16_t* const columns16 = job.columns16 - job.columnsX0;
    const DabRegs<V> k(job);

    // Pixels start … start + kLanes − 1 (a window) or … + 2 kLanes − 1 (a
    // block) of a row; only lanes first … last are painted.
    auto paintWindow = [&](uint8_t* line, int start, int first, int last, uint32_t rowQ16, Reg rowQ) {
        uint8_t* const p = line + static_cast<std::size_t>(start) * 4;
        const Reg px = V::Load(p);
        if (!V::AllOpaque(px)) {
            PaintLanesScalar(p, columns32 + start, first, last, rowQ16, job.shape, job.paint);
            return;
        }
        Reg w = Weight<V>(V::Load(columns32 + start), rowQ, k);
        if (first != 0 || last != kLanes - 1)
            w = V::And(w, V::And(V::Load(kHalfLaneMasks.lanes + 32 - 2 * first),
                                 V::Load(kHalfLaneMasks.lanes + 63 - 2 * last - 1)));
        V::Store(p, Lerp<V>(px, w, k));
    };
    auto paintBlock = [&](uint8_t* line, int start, int first, int last, uint32_t rowQ16, Reg rowQ) {
        uint8_t* const p = line + static_cast<std::size_t>(start) * 4;
        const Reg a = V::Load(p), b = V::Load(p + 4 * kLanes);
        if (!V::AllOpaque(V::And(a, b))) {
            PaintLanesScalar(p, columns32 + start, first, last, rowQ16, job.shape, job.paint);
            return;
        }
        Reg w = Weight<V>(V::Load(columns16 + start), rowQ, k);
        if (first != 0 || last != 2 * kLanes - 1)
            w = V::And(w,
                       V::And(V::Load(kHalfLaneMasks.lanes + 32 - first), V::Load(kHalfLaneMasks.lanes + 63 - last)));
        V::Store(p, Lerp<V>(a, V::DoubleLow(w), k));
        V::Store(p + 4 * kLanes, Lerp<V>(b, V::DoubleHigh(w), k));
    };

    // Pixels x0 … x1 of a row: blocks from x0, then the rest, fewer than
    // 2 kLanes pixels, in one masked block or window, moved left to end at
    // the row's end where it would pass it.
    auto paintSpan = [&](uint8_t* line, int x0, int x1, uint32_t rowQ16, Reg rowQ) {
        int x = x0;
        for (; x + 2 * kLanes - 1 <= x1; x += 2 * kLanes) paintBlock(line, x, 0, 2 * kLanes - 1, rowQ16, rowQ);
        const int rest = x1 - x + 1;
        if (rest > kLanes && width >= 2 * kLanes) {
            const int start = x + 2 * kLanes <= width ? x : width - 2 * kLanes;
            paintBlock(line, start, x - start, x1 - start, rowQ16, rowQ);
            return;
        }
        for (; x <= x1; x += kLanes) {
            const int start = x + kLanes <= width ? x : width - kLanes;
            const int last = x1 - start < kLanes - 1 ? x1 - start : kLanes - 1;
            paintWindow(line, start, x - start, last, rowQ16, rowQ);
        }
    };
    // The core's opaque paint colour.
    const Reg fill =
        V::Set1(uint32_t{job.paint[0]} | uint32_t{job.paint[1]} << 8 | uint32_t{job.paint[2]} << 16 | 0xFF000000u);
    // Shorter cores are blended with the rest: two spans and a fill cost
    // more than they save.
    constexpr int kMinFill = 4 * kLanes > kMinCoreFill ? 4 * kLanes : kMinCoreFill;

    for (int y = job.y0; y <= job.y1; ++y) {
        const RowSpan row = job.rows[y - job.y0];
        uint8_t* const line = pixels + static_cast<std::size_t>(y) * stride;
        const Reg rowQ = V::Set1(Twice(row.q));
        if (row.c1 - row.c0 + 1 < kMinFill) {
            paintSpan(line, row.x0, row.x1, row.q, rowQ);
            continue;
        }
        // The soft band either side, then the core. The band's windows may
        // reach into the core and store it back; the fill comes last, so
        // no load waits on its stores.
        paintSpan(line, row.x0, row.c0 - 1, row.q, rowQ);
        paintSpan(line, row.c1 + 1, row.x1, row.q, rowQ);
        uint8_t* const core = line + static_cast<std::size_t>(row.c0) * 4;
        const int n = row.c1 - row.c0 + 1;
        for (int i = 0; i + kLanes <= n; i += kLanes) V::Store(core + 4 * i, fill);
        V::Store(core + 4 * (n - kLanes), fill);  // the tail, overlapping
    }
}

}  // namespace pd::dab
