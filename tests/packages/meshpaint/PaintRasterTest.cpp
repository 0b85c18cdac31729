#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"
#include "tests/packages/meshpaint/RasterTestCanvas.h"

namespace pd {
namespace {

using testing::Brush;
using testing::RasterTestCanvas;

constexpr Color32 kRed{200, 30, 40, 255};

TEST(PaintRaster, DabPaintsItsColourAtTheCentreAndNothingBeyondTheRadius) {
    RasterTestCanvas c(64, 64);
    const RectInt r = c.raster.Stamp(32, 32, Brush(kRed, 8));

    EXPECT_EQ(c.At(31, 31), kRed);
    EXPECT_EQ(c.At(32, 32), kRed);
    // Pixel centres farther than 8 px from (32, 32) keep the canvas white.
    EXPECT_EQ(c.At(32, 41), Color32::White());
    EXPECT_EQ(c.At(22, 32), Color32::White());
    EXPECT_EQ(c.At(0, 0), Color32::White());
    EXPECT_EQ(r, (RectInt{24, 24, 16, 16}));
    // Everything changed lies inside the returned rectangle.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!r.Contains(x, y)) {
                ASSERT_EQ(c.At(x, y), Color32::White()) << x << "," << y;
            }
}

// Red channel of a black dab on white at a pixel 6 px from the centre
// (radius 10): 255 is untouched, 0 fully painted.
int RedAtSixPixels(float hardness, float opacity) {
    RasterTestCanvas c(40, 40);
    c.raster.Stamp(20.5f, 20.5f, Brush(Color32::Black(), 10, hardness, opacity));
    return c.At(26, 20).r;
}

TEST(PaintRaster, HardnessWidensTheFullCoreAndOpacityScalesTheStrength) {
    const int soft = RedAtSixPixels(0.0f, 1.0f), medium = RedAtSixPixels(0.5f, 1.0f), hard = RedAtSixPixels(1.0f, 1.0f);
    EXPECT_GT(soft, medium);
    EXPECT_GT(medium, hard);
    EXPECT_EQ(hard, 0);
    EXPECT_GT(soft, 40);  // a soft brush is already well faded at 0.6 r

    // Hard edge: full inside, one soft pixel at most, nothing outside.
    RasterTestCanvas c(40, 40);
    c.raster.Stamp(20.5f, 20.5f, Brush(Color32::Black(), 10, 1.0f));
    EXPECT_EQ(c.At(28, 20).r, 0);    // 8 px
    EXPECT_EQ(c.At(31, 20).r, 255);  // 11 px

    // Half opacity lands half way at the centre of a hard dab.
    RasterTestCanvas h(40, 40);
    h.raster.Stamp(20.5f, 20.5f, Brush(Color32::Black(), 10, 1.0f, 0.5f));
    EXPECT_NEAR(h.At(20, 20).r, 128, 1);
    // The colour's alpha scales the strength the same way.
    RasterTestCanvas a(40, 40);
    a.raster.Stamp(20.5f, 20.5f, Brush({0, 0, 0, 128}, 10, 1.0f));
    EXPECT_NEAR(a.At(20, 20).r, 128, 1);
    EXPECT_EQ(a.At(20, 20).a, 255);
}

TEST(PaintRaster, DabAcrossAnEdgeIsClipped) {
    struct Case {
        const char* name;
        float x, y;
        RectInt expected;
    };
    const Case cases[] = {
        {"bottom-left corner", 0.0f, 0.0f, {0, 0, 8, 8}},
        {"top-right corner", 32.0f, 32.0f, {24, 24, 8, 8}},
        {"left edge", 2.5f, 16.5f, {0, 8, 11, 17}},  // rows 8 and 24 touch the rim
        {"whole canvas", 16.0f, 16.0f, {0, 0, 32, 32}},
    };
    for (const Case& k : cases) {
        RasterTestCanvas c(32, 32);
        const float radius = k.x == 16.0f ? 200.0f : 8.0f;
        const RectInt r = c.raster.Stamp(k.x, k.y, Brush(kRed, radius));
        EXPECT_EQ(r, k.expected) << k.name;
        const int cx = std::min(static_cast<int>(k.x), 31), cy = std::min(static_cast<int>(k.y), 31);
        EXPECT_NE(c.At(cx, cy), Color32::White()) << k.name;
    }
}

TEST(PaintRaster, DabsThatCannotPaintChangeNothing) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float x, y;
        PaintBrush brush;
    };
    const Case cases[] = {
        {"left of the canvas", -8.0f, 10.0f, Brush(kRed, 8)},
        {"above the canvas", 10.0f, 40.5f, Brush(kRed, 8)},
        {"far away", 1e30f, -1e30f, Brush(kRed, 8)},
        {"infinite centre", inf, 10.0f, Brush(kRed, 8)},
        {"NaN centre", 10.0f, nan, Brush(kRed, 8)},
        {"zero radius", 10.0f, 10.0f, Brush(kRed, 0)},
        {"negative radius", 10.0f, 10.0f, Brush(kRed, -4)},
        {"NaN radius", 10.0f, 10.0f, Brush(kRed, nan)},
        {"zero opacity", 10.0f, 10.0f, Brush(kRed, 8, 0.5f, 0.0f)},
        {"NaN opacity", 10.0f, 10.0f, Brush(kRed, 8, 0.5f, nan)},
        {"transparent colour", 10.0f, 10.0f, Brush({200, 30, 40, 0}, 8)},
    };
    for (const Case& k : cases) {
        RasterTestCanvas c(32, 32);
        const uint64_t before = c.Checksum();
        EXPECT_TRUE(c.raster.Stamp(k.x, k.y, k.brush).empty()) << k.name;
        EXPECT_EQ(c.Checksum(), before) << k.name;
    }
    PaintRaster unbound;
    EXPECT_TRUE(unbound.Stamp(1, 1, Brush(kRed, 8)).empty());
}

TEST(PaintRaster, OutOfRangeBrushValuesAreClamped) {
    RasterTestCanvas c(16, 16);
    // Hardness above 1 behaves as 1, opacity above 1 as 1, a huge radius
    // covers the canvas.
    c.raster.Stamp(8, 8, Brush(kRed, 1e9f, 7.0f, 3.0f));
    EXPECT_EQ(c.At(0, 0), kRed);
    EXPECT_EQ(c.At(15, 15), kRed);
}

TEST(PaintRaster, PaintOverTransparencyKeepsThePaintColour) {
    RasterTestCanvas c(40, 40, Color32::Clear());
    c.raster.Stamp(20.5f, 20.5f, Brush(kRed, 10, 0.0f));
    EXPECT_EQ(c.At(20, 20), kRed);
    // In the soft rim the alpha falls off but the colour stays the paint's,
    // no darkening towards the transparent black underneath.
    const Color32 rim = c.At(27, 20);
    EXPECT_GT(rim.a, 0);
    EXPECT_LT(rim.a, 255);
    EXPECT_EQ(rim.r, kRed.r);
    EXPECT_EQ(rim.g, kRed.g);
    EXPECT_EQ(rim.b, kRed.b);
}

// Soft and hard strokes over a canvas whose left half is opaque and whose
// right half runs through every alpha, so both the opaque fast path and
// the general blend are exercised, with spans of every length. Mostly
// translucent and thin, so no stroke paints over the rounding of another.
uint64_t PaintMixedCanvas() {
    RasterTestCanvas c(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 48; x < 96; ++x)
            c.pixels[(static_cast<std::size_t>(y) * 96 + x) * 4 + 3] = static_cast<uint8_t>((x * 37 + y * 11) % 256);
    const Color32 colors[] = {kRed, {10, 200, 90, 255}, {0, 0, 0, 90}, {250, 250, 120, 255}};
    for (int s = 0; s < 12; ++s) {
        PaintStroke stroke;
        const float radius = 0.7f + 1.3f * static_cast<float>(s);
        const PaintBrush brush =
            Brush(colors[s % 4], radius, static_cast<float>(s % 4) / 3.0f, 0.15f + 0.07f * static_cast<float>(s % 5));
        for (int k = 0; k < 5; ++k)
            stroke.StrokeTo(c.raster, brush,
                            {static_cast<float>((s * 29 + k * 17) % 110) - 7.0f,
                             static_cast<float>((s * 13 + k * 23) % 70) - 3.0f});
    }
    return c.Checksum();
}

TEST(PaintRaster, EverySimdPathGivesTheSameBytes) {
    const PaintRaster::Simd best = PaintRaster::bestSimd();
    PaintRaster::SetSimd(PaintRaster::Simd::None);
    const uint64_t reference = PaintMixedCanvas();
    for (const PaintRaster::Simd simd : PaintRaster::kAllSimd) {
        PaintRaster::SetSimd(simd);  // a path this CPU lacks falls back to the best it has
        EXPECT_EQ(PaintMixedCanvas(), reference) << "path " << PaintRaster::SimdName(PaintRaster::simd());
    }
    PaintRaster::SetSimd(best);
    EXPECT_EQ(PaintRaster::simd(), best);
}

TEST(PaintRaster, SameStrokesGiveTheSameBytes) {
    const uint64_t first = PaintMixedCanvas();
    EXPECT_EQ(PaintMixedCanvas(), first);
    // Pinned so a change of the blend or of the shape, or a machine that
    // computes differently, shows up. Update only for a deliberate change.
    EXPECT_EQ(first, 0x213f8caf43bd4646ull) << std::hex << first;
}

}  // namespace
}  // namespace pd
