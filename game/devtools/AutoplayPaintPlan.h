#pragma once
// How the built-in player (AutoplayPlayer.h) paints a display item: it
// looks at a picture of the item, finds where each of the item's colours
// lies, and covers each colour's region with back-and-forth strokes, the
// way a person fills a shape with a brush. Regions are painted biggest
// first, so the small details (eyes, spots, windows) land on top.
//
// Coordinates are canvas texture coordinates: (0, 0) is the bottom-left
// corner of the canvas, (1, 1) the top-right, as the picture's own.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

class Texture;

struct AutoplayPaintPlan {
    /// Points the brush passes through in order while it paints; the brush
    /// is lifted before the first and after the last.
    struct Stroke {
        std::vector<Vec2> points;
    };
    /// Everything painted in one colour.
    struct ColourPass {
        int colorIndex = 0;  ///< index into the item's colours
        int cells = 0;       ///< the region's size in grid cells
        std::vector<Stroke> strokes;
    };
    std::vector<ColourPass> passes;  ///< in painting order

    /// Where the colours lie: a square grid over the picture, each cell the
    /// index of the item colour it shows, or -1 for the blank canvas.
    struct Regions {
        int size = 0;
        std::vector<int8_t> cells;  ///< row 0 at the bottom
        int At(int x, int y) const {
            return x < 0 || y < 0 || x >= size || y >= size ? -1 : cells[static_cast<size_t>(y * size + x)];
        }
        /// The cell under texture coordinate `uv`.
        int AtUv(Vec2 uv) const;
    };

    /// Cells of the grid per side.
    static constexpr int kGridSize = 128;

    /// `picture`: the item on a white canvas. `colors`: the item's paint
    /// colours. Each cell takes the colour its pixels mostly show; a pixel
    /// counts as blank when it is near white or far from every colour;
    /// patches smaller than a few cells (a stray stroke) count as blank, and
    /// small blank patches inside one colour (a gap in its paint) as that colour.
    static Regions FindRegions(const Texture& picture, const std::vector<Color>& colors);

    /// The strokes that cover `regions` with a round brush of radius
    /// `brushRadius` (a fraction of the canvas width): rows `rowSpacing`
    /// brush radii apart, each region pulled in from the blank canvas by a
    /// little over half a radius so the paint stops at its edge (but not from
    /// a neighbouring colour, so no white seam stays between them),
    /// neighbouring rows of one patch joined into one stroke where the turn
    /// stays inside the patch.
    static AutoplayPaintPlan Make(const Regions& regions, int colorCount, float brushRadius, float rowSpacing = 1.15f);

    /// The length of every stroke together, in canvas widths.
    float TotalLength() const;
};

}  // namespace pd
