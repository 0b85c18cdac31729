#pragma once
// Paints a sketch the way a quick human painter would: every area is
// hatched with overlapping strokes of soft round dabs, its edge traced once
// with a smaller brush, strokes wobble and miss a little, and a few stray
// strokes land beside the item. How neat the result is depends on the
// style; the same sketch and style always give the same pixels.

#include <cstdint>
#include <string>

#include "apps/contentgen/PaintingSketch.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace pd {

/// How one painting of a sketch is placed and how carefully it is painted.
struct PaintingStyle {
    /// Size of the item relative to its sketch. Default 1.
    float scale = 1.0f;
    /// Shift of the item on the canvas, in sketch units. Default none.
    Vec2 offset{};
    /// Turn of the whole item, degrees counter-clockwise. Default 0.
    float tilt = 0.0f;
    /// 0 is neat; towards 1 the strokes wobble more, overshoot the edges,
    /// leave gaps, skip parts of the outline and stray more often. Default 0.3.
    float sloppiness = 0.3f;
    /// Seeds every random choice of the painting. Default 1.
    uint32_t seed = 1;

    /// The style of opponent painting `variant` (1, 2 or 3) of `itemId`,
    /// seeded from both: 1 is careful and large, 3 small, off-centre and
    /// rushed. Another variant is a programmer error (asserted).
    static PaintingStyle ForVariant(const std::string& itemId, int variant);
};

class OpponentPainter {
public:
    /// The size of the opponent paintings (and of the player's canvas).
    static constexpr int kCanvasSize = 512;

    /// A `size` × `size` opaque RGBA texture, white with the painted item,
    /// its channels rounded to multiples of 4 (255 stays 255).
    /// `size` below 1 is a programmer error (asserted).
    static Texture2D Paint(const PaintingSketch& sketch, const PaintingStyle& style, int size = kCanvasSize);

    /// Canvas pixels of sketch point `p` under `style` (pixel (i, j) has its
    /// centre at (i + 0.5, j + 0.5), row 0 at the bottom).
    static Vec2 ToCanvas(Vec2 p, const PaintingStyle& style, int size);
    /// The inverse of ToCanvas().
    static Vec2 ToSketch(Vec2 pixel, const PaintingStyle& style, int size);
    /// Canvas pixels per sketch unit under `style`.
    static float PixelsPerUnit(const PaintingStyle& style, int size);
};

}  // namespace pd
