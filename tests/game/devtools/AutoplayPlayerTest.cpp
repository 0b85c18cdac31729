// The built-in player in the real scene "Main": what it paints looks like
// the stage's item, in the item's colours, for every item of the content;
// and its plan covers a region with rows and keeps off the blank canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/AssetDatabase.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/contest/DisplayConfig.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/devtools/AutoplayPaintPlan.h"
#include "game/devtools/AutoplayPlayer.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/support/GameSession.h"

namespace pd {
namespace {

/// How the player's canvas compares with the item's picture, cell by cell
/// of the plan's grid: the share of each colour's cells that the canvas
/// shows in that colour, all colours together, and the share of blank cells
/// left blank.
struct Likeness {
    std::vector<float> colourHit;  // per item colour; -1 where the picture has none
    float colourShare = 0;         // every colour's cells together
    float blankKept = 0;
};

Likeness Compare(const AutoplayPaintPlan::Regions& picture, const AutoplayPaintPlan::Regions& canvas, int colours) {
    std::vector<int> hits(static_cast<size_t>(colours)), totals(static_cast<size_t>(colours));
    int blank = 0, blankKept = 0;
    for (size_t i = 0; i < picture.cells.size(); ++i) {
        const int want = picture.cells[i];
        if (want < 0) {
            ++blank;
            blankKept += canvas.cells[i] < 0;
            continue;
        }
        ++totals[static_cast<size_t>(want)];
        hits[static_cast<size_t>(want)] += canvas.cells[i] == want;
    }
    Likeness l;
    for (int c = 0; c < colours; ++c)
        l.colourHit.push_back(totals[static_cast<size_t>(c)] ? static_cast<float>(hits[static_cast<size_t>(c)]) /
                                                                   static_cast<float>(totals[static_cast<size_t>(c)])
                                                             : -1.0f);
    int allHits = 0, all = 0;
    for (int c = 0; c < colours; ++c) allHits += hits[static_cast<size_t>(c)], all += totals[static_cast<size_t>(c)];
    l.colourShare = all ? static_cast<float>(allHits) / static_cast<float>(all) : 0.0f;
    l.blankKept = blank ? static_cast<float>(blankKept) / static_cast<float>(blank) : 1.0f;
    return l;
}

struct StageWatch {
    DisplayItemConfig* item = nullptr;
    PaintableCanvasView* canvas = nullptr;
    bool revealed = false;
    void OnItem(DisplayItemConfig* i) { item = i; }
    void OnCanvas(PaintableCanvasView* c) {
        canvas = c;
        revealed = false;
    }
    void OnReveal() { revealed = true; }
};

TEST(AutoplayPlayerTest, PaintsEveryItemInItsColoursWhereItsPictureHasThem) {
    testing::GameSession game;
    ASSERT_TRUE(game.booted());
    game.prefs().SetInt("debug_forceWin", 1);  // every stage won: the next item comes up
    StageWatch watch;
    Subscriptions subscriptions;
    subscriptions.Add<&StageWatch::OnItem>(DisplayControllerChannels::DisplayItemSpawnRequested, &watch);
    subscriptions.Add<&StageWatch::OnCanvas>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, &watch);
    subscriptions.Add<&StageWatch::OnReveal>(RevealingControllerChannels::RevealingStarted, &watch);

    const auto displays = AssetDatabase::Main().All<DisplayConfig>();
    ASSERT_EQ(displays.size(), 1u);
    const std::vector<DisplayItemConfig*>& items = displays.front()->items;
    AutoplayPlayer player(static_cast<int>(items.size()));
    game.SetInput(&player);
    for (size_t stage = 0; stage < items.size(); ++stage) {
        ASSERT_TRUE(game.FramesUntil([&] { return watch.revealed && watch.item == items[stage]; }, 60 * 60))
            << "stage " << stage;
        watch.revealed = false;
        const DisplayItemConfig& item = *watch.item;
        SCOPED_TRACE("item " + item.itemId);
        std::vector<Color> colours;
        for (const PaintColorConfig* c : item.itemColors) colours.push_back(c->color);
        const auto* paint = watch.canvas->gameObject().GetComponent<PaintableTexture>();
        ASSERT_TRUE(paint && paint->texture());
        const Likeness l =
            Compare(AutoplayPaintPlan::FindRegions(*item.enemyPaintings.front(), colours),
                    AutoplayPaintPlan::FindRegions(*paint->texture(), colours), static_cast<int>(colours.size()));
        // Most of the item in its colours (the rainbow's narrow bands take the
        // least), every colour somewhere in its own place (a stalk is
        // narrower than the brush), and the canvas around the item left blank.
        EXPECT_GE(l.colourShare, 0.75f) << "share of the item's cells painted in their colour";
        for (size_t c = 0; c < colours.size(); ++c) {
            EXPECT_NE(l.colourHit[c], -1.0f) << "the picture shows colour " << c;
            EXPECT_GE(l.colourHit[c], 0.35f) << "share of colour " << c << "'s cells painted in it";
        }
        EXPECT_GE(l.blankKept, 0.97f) << "share of the blank canvas left blank";
        ASSERT_TRUE(game.FramesUntil([&] { return player.stagesPlayed() > static_cast<int>(stage); }, 60 * 60));
    }
    EXPECT_EQ(player.stagesWon(), static_cast<int>(items.size()));
}

TEST(AutoplayPaintPlanTest, RowsCoverARegionAndStayOffTheBlankCanvas) {
    // A red square and a blue dot on white: the square's rows join into one
    // back-and-forth stroke, the dot (too small for a row) gets a short
    // line, and every point lies inside its own colour.
    Texture2D picture(512, 512);
    picture.Fill(Color32::White());
    for (int y = 100; y < 300; ++y)
        for (int x = 150; x < 350; ++x) picture.SetPixel(x, y, Color32{220, 30, 30, 255});
    for (int y = 400; y < 412; ++y)
        for (int x = 400; x < 412; ++x) picture.SetPixel(x, y, Color32{40, 90, 220, 255});
    const std::vector<Color> colours{{0.86f, 0.12f, 0.12f, 1}, {0.16f, 0.35f, 0.86f, 1}};
    const auto regions = AutoplayPaintPlan::FindRegions(picture, colours);
    const AutoplayPaintPlan plan = AutoplayPaintPlan::Make(regions, 2, 9.0f / 512);

    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.passes[0].colorIndex, 0) << "the bigger region first";
    EXPECT_EQ(plan.passes[0].strokes.size(), 1u) << "the square in one stroke";
    EXPECT_EQ(plan.passes[1].strokes.size(), 1u);
    for (const auto& pass : plan.passes)
        for (const auto& stroke : pass.strokes)
            for (Vec2 p : stroke.points) EXPECT_EQ(regions.AtUv(p), pass.colorIndex) << p.x << ", " << p.y;
    // Rows about 1.15 brush radii apart over the square's 200 px.
    const auto& rows = plan.passes[0].strokes[0].points;
    EXPECT_GE(rows.size() / 2, 200 / 11 - 1);
    EXPECT_LE(rows.size() / 2, 200 / 10 + 1);
}

}  // namespace
}  // namespace pd
