#pragma once
// The pure painting core: stamps soft round dabs into an RGBA8 buffer.
//
// The buffer is width × height pixels, 4 bytes each (straight alpha), rows
// packed one after another with row 0 at the bottom, the layout of Texture.
// Coordinates are in pixels: (0, 0) is the outer corner of pixel (0, 0) and
// pixel (i, j) has its centre at (i + 0.5, j + 0.5).
//
// Shape: with q = d² / r² (d the distance of the pixel centre from the dab
// centre), coverage is 1 up to q = hardness² and falls to 0 at the rim
// along a smoothstep in q. A hard edge keeps a soft band about one pixel
// wide, so it stays anti-aliased.
//
// Blending is "paint over" in straight alpha: a pixel takes the brush
// colour with weight w = coverage × opacity × colour alpha, its alpha grows
// to w + a × (1 − w), and its colour is weighted so that paint over a
// transparent pixel keeps the paint's own colour (no dark fringes).
// Everything per pixel is integer arithmetic with 16-bit fractions, so the
// same calls give the same bytes on every machine and on every code path:
// the plain reference path and the vector paths compute the identical
// formula, and a test holds them to each other.
//
// Stamp() allocates nothing; Bind() sizes its per-column and per-row
// buffers once. The vector paths may load and store back, unchanged,
// pixels of a row next to the dab (never outside the buffer).
// Not thread-safe; one raster per thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/RectInt.h"
#include "packages/meshpaint/DabJob.h"
#include "packages/meshpaint/PaintBrush.h"

namespace pd {

class PaintRaster {
public:
    /// Radii in pixels are clamped into [kMinRadius, kMaxRadius] (a radius
    /// of 0 or less still paints nothing).
    static constexpr float kMinRadius = 0.5f;
    static constexpr float kMaxRadius = 4096.0f;

    PaintRaster() = default;
    /// See Bind().
    PaintRaster(uint8_t* pixels, int width, int height) { Bind(pixels, width, height); }

    /// Paints into `pixels` (not owned; must outlive the painting) from now
    /// on. A null buffer or a size of 0 or less binds nothing: stamps then
    /// paint nothing.
    void Bind(uint8_t* pixels, int width, int height);
    uint8_t* pixels() const { return _pixels; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// Stamps one dab centred at (cx, cy) pixels. Returns the rectangle of
    /// pixels it may have changed, clipped to the buffer; empty ({0, 0, 0, 0})
    /// when the dab misses the buffer, has no radius or no strength, or its
    /// centre is not finite.
    RectInt Stamp(float cx, float cy, const PaintBrush& brush);

    /// The per-pixel code paths, in order of preference. Every path gives the
    /// same bytes; the choice exists so tests and benchmarks can hold them to
    /// each other. Only None exists off x86-64 (the web build).
    enum class Simd { None, Sse2, Avx2, Avx512 };
    static constexpr Simd kAllSimd[] = {Simd::None, Simd::Sse2, Simd::Avx2, Simd::Avx512};
    /// "scalar", "sse2", "avx2", "avx512".
    static const char* SimdName(Simd simd);
    /// The best path this machine runs (checked once, at first use): AVX-512
    /// (F and BW), AVX2, SSE2, or None.
    static Simd bestSimd();
    /// Picks the path; one the machine lacks falls back to bestSimd().
    /// Default: bestSimd().
    static void SetSimd(Simd simd);
    static Simd simd();

    /// 64-bit FNV-1a of `size` bytes: a cheap fingerprint for comparing canvases.
    static uint64_t Checksum(const uint8_t* bytes, std::size_t size);

private:
    // What a brush's radius, hardness and strength make of a dab, kept for
    // the next dab with the same brush (every dab of a stroke).
    struct BrushShape {
        float radius = -1, hardness = 0, opacity = 0;  // the brush it is for
        uint8_t alpha = 0;
        dab::Shape shape{};
        int64_t r2F = 0;     // r² in the fixed point of positions
        int64_t scale = 0;   // d² × scale >> 38 is q
        int64_t reachF = 0;  // r in that fixed point, rounded down
        bool fillCore = false;
    };
    const BrushShape& ShapeOf(const PaintBrush& brush, float r);

    BrushShape _brushShape;
    uint8_t* _pixels = nullptr;
    int _width = 0, _height = 0;
    // dab::Twice(dx² / r²) of each column of the current dab's box, with
    // dab::kColumnPad entries either side for the vector windows.
    std::vector<uint32_t> _columns;
    std::vector<uint16_t> _columns16;  // the same, once: dx² / r²
    // The painted span of each row of the current dab's box.
    std::vector<dab::RowSpan> _rows;
};

}  // namespace pd
