/*
 * Owns the pixels and lets tests stamp through the raster, then read single pixels or a checksum
 * back.
 */
#pragma once
// A small RGBA8 buffer with a raster bound to it, for the raster and
// stroke tests.

#include <cstdint>
#include <vector>

#include "packages/meshpaint/PaintRaster.h"

namespace pd::testing {

struct RasterTestCanvas {
    int width, height;
    std::vector<uint8_t> pixels;
    PaintRaster raster;

    RasterTestCanvas(int w, int h, Color32 fill = Color32::White())
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = fill.r;
            pixels[i + 1] = fill.g;
            pixels[i + 2] = fill.b;
            pixels[i + 3] = fill.a;
        }
        // The raster goes on painting into this memory after Bind, so the vector must not be
        // resized or replaced while the raster is in use.
        raster.Bind(pixels.data(), w, h);
    }

    Color32 At(int x, int y) const {
        // Rows are stored one after another at 4 bytes a pixel: on a canvas 10 wide, (1, 2) starts
        // at byte (2 × 10 + 1) × 4 = 84.
        const uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    uint64_t Checksum() const { return PaintRaster::Checksum(pixels.data(), pixels.size()); }
};

inline PaintBrush Brush(Color32 color, float radius, float hardness = 0.5f, float opacity = 1.0f) {
    PaintBrush b;
    b.color = color;
    b.radius = radius;
    b.hardness = hardness;
    b.opacity = opacity;
    return b;
}

}  // namespace pd::testing
