#pragma once
// One dab, measured and ready to paint: what PaintRaster::Stamp() hands to
// the per-pixel code. Internal to the raster. The kernels are compiled for
// other instruction sets than the rest of the program, so this header holds
// data and `static` helpers only: no function that the linker could merge
// into one copy built for a CPU the program may not run on.
//
// Every kernel paints the same pixels with the same integers (see
// PaintRaster.h for the formulas): pixel x of row y has
// q = min(column q of x + row q of y, 65535) and is painted when
// rows[y].x0 <= x <= rows[y].x1.

#include <cstdint>

namespace pd::dab {

/// Per-dab constants of the shape. All values are 16-bit fractions.
struct Shape {
    uint32_t core;      // q below this has full coverage (hardness²)
    uint32_t bandMul;   // t = (((q − core) × bandMul) >> 16) << bandShift spans
    int bandShift;      //   the band from core to rim as 0 … 65535
    uint32_t strength;  // opacity × colour alpha, 0 … 65535
};

/// The painted pixels of one row; empty when x0 > x1.
struct RowSpan {
    int x0, x1;
    uint32_t q;  // the row's q (dy² / r²), 0 … 65535
    // The pixels of the span with q <= shape.core, when Job::fillCore is
    // set; empty (c0 > c1) otherwise. Their weight is 65534, which turns
    // every pixel, whatever its alpha, into exactly the opaque paint
    // colour, so a kernel may fill them instead of blending.
    int c0, c1;
};

/// Column q values are stored twice in each 32-bit entry (q | q << 16), the
/// layout a vector lane holding one RGBA pixel wants.
static constexpr uint32_t Twice(uint32_t v16) { return v16 | v16 << 16; }

/// Cores narrower than this many pixels are not measured (kernels blend
/// them with the rest of the row).
constexpr int kMinCoreFill = 32;

/// Vector kernels may read the columns of a whole register around a span
/// (a block or window moved left at the buffer's edge starts less than one
/// register before the span's pixels): the column buffer holds this many
/// entries, the pixels of the widest register, before and after the box.
constexpr int kColumnPad = 16;

struct Job {
    uint8_t* pixels;  // the buffer, width × height RGBA8, rows packed
    int width;
    int y0, y1;                 // rows of the box
    const RowSpan* rows;        // rows[y − y0]
    const uint32_t* columns;    // Twice(q) of column x at columns[x − columnsX0]
    const uint16_t* columns16;  // q of column x at columns16[x − columnsX0]
    int columnsX0;              // box x0 − kColumnPad
    Shape shape;
    uint8_t paint[3];  // the brush colour
    bool fillCore;     // RowSpan::c0 … c1 are set (full strength, some hardness)
};

using PaintFn = void (*)(const Job& job);

/// Makes PaintRaster::Stamp() paint with `kernel` instead of the path
/// SetSimd() chose, until called with nullptr or SetSimd() is. For tests of a kernel that
/// no CPU dispatch reaches (the shared row loop over emulated registers).
void OverrideKernel(PaintFn kernel);

/// The reference path: one pixel at a time, exactly the formulas (it
/// ignores the core spans).
void PaintScalar(const Job& job);
/// The reference formulas for lanes [first, last] of a vector window
/// starting at `p` (pixels) and `columns` (its columns); for windows whose
/// pixels are not all opaque.
void PaintLanesScalar(uint8_t* p, const uint32_t* columns, int first, int last, uint32_t rowQ, const Shape& shape,
                      const uint8_t* paint);

#if defined(__x86_64__)
void PaintSse2(const Job& job);
void PaintAvx2(const Job& job);    // only on CPUs with AVX2
void PaintAvx512(const Job& job);  // only on CPUs with AVX-512 F and BW
#endif

}  // namespace pd::dab
