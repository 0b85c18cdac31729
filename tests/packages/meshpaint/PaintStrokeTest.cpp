/*
 * Checks how a stroke turns a run of points into evenly spaced dabs. The first point stamps one
 * dab, and later points walk along the segment from the one before. End, a NaN point or an
 * overlong jump cuts that link. The tests judge the result by canvas pixels, the returned
 * rectangle and dabCount, which starts again with a new stroke.
 */
#include <gtest/gtest.h>

#include <limits>

#include "packages/meshpaint/PaintStroke.h"
#include "tests/packages/meshpaint/RasterTestCanvas.h"

namespace pd {
namespace {

using testing::Brush;
using testing::RasterTestCanvas;

TEST(PaintStroke, FastStrokeIsAContinuousLine) {
    RasterTestCanvas c(256, 32);
    PaintStroke stroke;
    const PaintBrush brush = Brush(Color32::Black(), 3, 0.5f);
    stroke.StrokeTo(c.raster, brush, {8, 16});
    const RectInt r = stroke.StrokeTo(c.raster, brush, {248, 16});  // one call, 240 px

    for (int x = 8; x < 248; ++x) ASSERT_LT(c.At(x, 15).r, 64) << "gap at x = " << x;
    // The last dab sits on the end point: 240 px at 0.25 × 3 = 0.75 px is 320 steps, so the right
    // edge is 248 + 3.
    EXPECT_EQ(r.xMax(), 251);
    EXPECT_EQ(c.At(128, 25), Color32::White());
}

TEST(PaintStroke, SpacingCarriesOverBetweenSegments) {
    // Radius 12 × spacing 0.25 = a dab every 3 px.
    const PaintBrush brush = Brush(Color32::Black(), 12);
    RasterTestCanvas a(128, 32), b(128, 32);
    PaintStroke one, split;
    one.StrokeTo(a.raster, brush, {10, 16});
    one.StrokeTo(a.raster, brush, {110, 16});
    split.StrokeTo(b.raster, brush, {10, 16});
    split.StrokeTo(b.raster, brush, {47, 16});
    split.StrokeTo(b.raster, brush, {48, 16});
    split.StrokeTo(b.raster, brush, {110, 16});

    // In one segment, 100 / 3 gives 33 dabs after the first. Split up, 37 px gives 12 and leaves 1
    // px, the next 1 px gives none and leaves 2, and 2 + 62 gives 21: again 33. Dropping the
    // remainders would give 32.
    EXPECT_EQ(one.dabCount(), 1 + 33);
    EXPECT_EQ(split.dabCount(), one.dabCount());
}

TEST(PaintStroke, HoldingStillAddsNoDabs) {
    RasterTestCanvas c(64, 64);
    PaintStroke stroke;
    // At opacity 0.3 a second dab on the same spot would darken it further and change the
    // checksum.
    const PaintBrush brush = Brush(Color32::Black(), 8, 0.0f, 0.3f);
    stroke.StrokeTo(c.raster, brush, {32, 32});
    const uint64_t once = c.Checksum();
    EXPECT_TRUE(stroke.StrokeTo(c.raster, brush, {32, 32}).empty());
    EXPECT_EQ(c.Checksum(), once);
    EXPECT_EQ(stroke.dabCount(), 1);
}

TEST(PaintStroke, EndedStrokeStartsAfreshWithoutAJoiningLine) {
    RasterTestCanvas c(128, 32);
    PaintStroke stroke;
    const PaintBrush brush = Brush(Color32::Black(), 4);
    stroke.StrokeTo(c.raster, brush, {10, 16});
    stroke.End();
    EXPECT_FALSE(stroke.active());
    stroke.StrokeTo(c.raster, brush, {110, 16});

    EXPECT_EQ(stroke.dabCount(), 1);
    EXPECT_EQ(c.At(60, 16), Color32::White());
    EXPECT_NE(c.At(110, 16), Color32::White());
}

TEST(PaintStroke, UnusablePointsAndJumpsDoNotJoin) {
    RasterTestCanvas c(128, 32);
    PaintStroke stroke;
    const PaintBrush brush = Brush(Color32::Black(), 4);
    stroke.StrokeTo(c.raster, brush, {10, 16});
    // A point that is not a number ends the stroke.
    EXPECT_TRUE(stroke.StrokeTo(c.raster, brush, {std::numeric_limits<float>::quiet_NaN(), 16}).empty());
    EXPECT_FALSE(stroke.active());

    // A jump too long to fill restarts instead of stamping millions of dabs.
    stroke.StrokeTo(c.raster, brush, {110, 16});
    stroke.StrokeTo(c.raster, brush, {1e9f, 16});
    EXPECT_EQ(stroke.dabCount(), 1);
    // x = 120 is beyond the dab at 110 (radius 4) but on the way to the far point, so a joined
    // jump would have painted it.
    EXPECT_EQ(c.At(120, 16), Color32::White());
}

}  // namespace
}  // namespace pd
