/*
 * Checks the generated opponent paintings against the sketches they come from, the item models and
 * the game's content. The tests build on each other's subject: first the sketches themselves, then
 * painting repeatably and matching the stored PNG files, then the configuration that refers to
 * sketches and paintings, and last the look of the painted pixels. Each item has three variants,
 * named by item id, an underscore and a number from 1 to 3, and that naming ties generator, files
 * and configuration together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "apps/contentgen/ItemSketches.h"
#include "apps/contentgen/OpponentPainter.h"
#include "engine/config/AssetDatabase.h"
#include "engine/render/Texture2D.h"
#include "game/contest/DisplayConfig.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/scenes/GameBoot.h"
#include "game/scenes/art/ItemModels.h"
#include "game/stages/StagesSet.h"
#include "packages/meshpaint/PaintRaster.h"

namespace pd {
namespace {

// Covers the pixel bytes only, so two textures with equal sums count as the same painting; width
// and height do not enter.
uint64_t Checksum(const Texture2D& t) { return PaintRaster::Checksum(t.data(), t.byteSize()); }

TEST(OpponentPaintings, EveryItemModelHasASketchInItsOwnColours) {
    std::vector<std::string> sketched;
    for (const PaintingSketch& s : ItemSketches()) {
        sketched.push_back(s.itemId);
        EXPECT_FALSE(s.shapes.empty()) << s.itemId;
        // The comparison is exact: a shape has to use one of the item's colours unchanged, not a
        // shade of it.
        for (const SketchShape& shape : s.shapes)
            EXPECT_TRUE(std::any_of(s.colors.begin(), s.colors.end(), [&](const Color& c) { return c == shape.color; }))
                << s.itemId << ": a shape uses a colour the item does not offer";
    }
    // Compares whole lists, so ids must also come in the same order as the models. Adding an item
    // means adding it at the same place in both.
    EXPECT_EQ(sketched, ItemModelIds());
    // Compares addresses: the lookup has to return the entry in the shared list, not a copy, and
    // "cup" has to stay third.
    EXPECT_EQ(FindItemSketch("cup"), &ItemSketches()[2]);
    EXPECT_EQ(FindItemSketch("teapot"), nullptr);
}

TEST(OpponentPaintings, AreTheSameEveryTimeDifferPerFileAndAreTheOnesInTheContent) {
    // Shared by all items and variants, so a painting may not repeat one of another item either.
    std::set<uint64_t> seen;
    for (const PaintingSketch& s : ItemSketches())
        for (int variant = 1; variant <= 3; ++variant) {
            const std::string name = s.itemId + "_" + std::to_string(variant);
            const PaintingStyle style = PaintingStyle::ForVariant(s.itemId, variant);
            const uint64_t first = Checksum(OpponentPainter::Paint(s, style));
            // The style is built anew as well, so a random choice that differs between calls would
            // show up in either step.
            EXPECT_EQ(first, Checksum(OpponentPainter::Paint(s, PaintingStyle::ForVariant(s.itemId, variant)))) << name;
            EXPECT_TRUE(seen.insert(first).second) << name << " repeats another painting";
            // The committed file is this painting (rerun paintduel-contentgen content/paintings after a change).
            std::string error;
            const auto committed =
                Texture2D::LoadFromFile(std::string(PD_SOURCE_CONTENT_DIR) + "/paintings/" + name + ".png", &error);
            ASSERT_NE(committed, nullptr) << error;
            // Compares decoded pixels, so a PNG compressed differently still passes as long as the
            // image is the same.
            EXPECT_EQ(Checksum(*committed), first) << name << ".png is not what the generator paints";
        }
}

TEST(OpponentPaintings, EveryItemOfTheContentOffersItsSketchsColoursAndTheStagesGoFromFewToMany) {
    GameOptions options;
    options.contentDir = PD_SOURCE_CONTENT_DIR;
    options.startScene.clear();
    ASSERT_EQ(BootGame(options), 0);
    const auto items = AssetDatabase::Main().All<DisplayItemConfig>();
    // Equal counts, together with the lookup of each item below, catch a sketch that no item uses
    // as well as an item without a sketch.
    EXPECT_EQ(items.size(), ItemSketches().size());
    for (const DisplayItemConfig* item : items) {
        SCOPED_TRACE(item->itemId);
        const PaintingSketch* sketch = FindItemSketch(item->itemId);
        ASSERT_NE(sketch, nullptr) << "no sketch";
        // Sizes are compared first because the loop below only shows that each configured colour
        // is in the sketch, not that none is left out.
        ASSERT_EQ(item->itemColors.size(), sketch->colors.size());
        for (const PaintColorConfig* c : item->itemColors)
            EXPECT_TRUE(std::any_of(sketch->colors.begin(), sketch->colors.end(),
                                    [&](const Color& k) { return k == c->color; }))
                << c->name() << " is not a colour of the sketch";
        // An ASSERT, since the loop indexes three entries. Their order counts: index 0 must be
        // variant 1.
        ASSERT_EQ(item->enemyPaintings.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(item->enemyPaintings[i]->name(), item->itemId + "_" + std::to_string(i + 1));
    }
    // The stages go from items of few colours to items of many, each item
    // once in the stage set's twenty stages, so the first round of the game
    // never repeats a model and never gets easier.
    const auto displays = AssetDatabase::Main().All<DisplayConfig>();
    const auto sets = AssetDatabase::Main().All<StagesSet>();
    ASSERT_EQ(displays.size(), 1u);
    ASSERT_EQ(sets.size(), 1u);
    const auto& order = displays.front()->items;
    EXPECT_GE(sets.front()->stages.size(), 20u);
    EXPECT_EQ(order.size(), sets.front()->stages.size());
    // A set drops duplicates, so equal sizes mean no item appears twice.
    EXPECT_EQ(std::set<const DisplayItemConfig*>(order.begin(), order.end()).size(), order.size());
    // Neighbours may have equal counts: 2, 2, 3 passes, 3, 2 does not. With the checks of both
    // ends below, the counts run from 2 to 5.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(order[i - 1]->itemColors.size(), order[i]->itemColors.size())
            << order[i - 1]->itemId << " comes before " << order[i]->itemId;
    EXPECT_EQ(order.front()->itemColors.size(), 2u);
    EXPECT_EQ(order.back()->itemColors.size(), 5u);
    ShutdownGame();
}

// Samples every 5th pixel on each axis: enough to measure shares, quick
// under sanitizers. Variant 1 is the careful one, 3 the rushed one.
TEST(OpponentPaintings, PaintMostlyInsideTheSilhouetteAndFillIt) {
    // Starting at 2, this visits 2, 7, up to 507: 102 positions per axis, 10404 samples per
    // painting.
    constexpr int kStride = 5;
    constexpr float kMargin = 10.0f;  // pixels: a soft dab's rim and a hand's wobble
    for (const PaintingSketch& s : ItemSketches()) {
        float insideShare[3] = {};
        for (int variant = 1; variant <= 3; ++variant) {
            const PaintingStyle style = PaintingStyle::ForVariant(s.itemId, variant);
            const Texture2D t = OpponentPainter::Paint(s, style);
            ASSERT_EQ(t.width(), 512);
            ASSERT_EQ(t.height(), 512);
            // Converts sketch distances to pixels, so the limits below mean the same for each
            // style.
            const float ppu = OpponentPainter::PixelsPerUnit(style, 512);
            int painted = 0, paintedNear = 0, deep = 0, deepPainted = 0, deepTrue = 0;
            for (int y = kStride / 2; y < 512; y += kStride)
                for (int x = kStride / 2; x < 512; x += kStride) {
                    const Color32 px = t.GetPixel(x, y);
                    EXPECT_EQ(px.a, 255);
                    // One channel below 235 is enough: a light yellow of 255, 255, 200 counts as
                    // painted, while near-white counts as bare.
                    const bool isPainted = std::min({px.r, px.g, px.b}) < 235;
                    // Half a pixel is added to sample at the pixel's centre. The distance is
                    // negative inside the silhouette.
                    const float d = s.SignedDistance(OpponentPainter::ToSketch({x + 0.5f, y + 0.5f}, style, 512)) * ppu;
                    painted += isPainted;
                    paintedNear += isPainted && d <= kMargin;
                    // Only samples at least 6 pixels inside are judged for gaps and colour, which
                    // keeps the soft rim out of both shares.
                    if (d <= -6.0f) {
                        ++deep;
                        deepPainted += isPainted;
                        const Color c = px.ToColor();
                        deepTrue += std::any_of(s.colors.begin(), s.colors.end(), [&](const Color& k) {
                            // The largest channel difference decides, about 30 steps of 255. Any
                            // of the item's colours will do, whichever shape lies at this point.
                            return std::max({std::fabs(c.r - k.r), std::fabs(c.g - k.g), std::fabs(c.b - k.b)}) < 0.12f;
                        });
                    }
                }
            const std::string what = s.itemId + "_" + std::to_string(variant);
            // Both counts are divisors below, so zero has to end the test here.
            ASSERT_GT(painted, 0) << what;
            ASSERT_GT(deep, 0) << what;
            // Strays and overshoot land outside, but not much; gaps stay small;
            // the fill shows the item's colours (soft edges and overlaps aside).
            insideShare[variant - 1] = static_cast<float>(paintedNear) / static_cast<float>(painted);
            EXPECT_GE(insideShare[variant - 1], 0.9f) << what;
            EXPECT_GE(static_cast<float>(deepPainted) / static_cast<float>(deep), 0.95f) << what;
            EXPECT_GE(static_cast<float>(deepTrue) / static_cast<float>(deep), 0.85f) << what;
        }
        // Only the first and third variants are compared, and a tie fails; the second just has to
        // meet the limits above.
        EXPECT_GT(insideShare[0], insideShare[2])
            << s.itemId << ": the careful painting strays as much as the rushed one";
    }
}

}  // namespace
}  // namespace pd
