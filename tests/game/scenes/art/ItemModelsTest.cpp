/*
 * Builds each item mesh from its id and holds it to limits shared by the whole set: size,
 * placement, one submesh, at least two vertex colours and a silent log. The id list drives the
 * loops, so a new id gets the size and colour checks without further edits, while the exact-list
 * test has to change with it. An id outside the list takes the fallback path, a plain box and one
 * logged warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "game/scenes/art/ItemModels.h"
#include "tests/game/scenes/art/ArtMeshChecks.h"

namespace pd {
namespace {

TEST(ItemModels, KnowsTheTwentyItems) {
    EXPECT_EQ(ItemModelIds(), (std::vector<std::string>{"apple",    "banana",     "cup",      "mushroom",   "house",
                                                        "fish",     "carrot",     "sun",      "lemon",      "cherries",
                                                        "pear",     "watermelon", "icecream", "strawberry", "balloons",
                                                        "sailboat", "flower",     "rainbow",  "cake",       "rocket"}));
}

TEST(ItemModels, EveryItemStandsOnTheGroundCentredAndAboutHalfAMetreTall) {
    // The sink is in place before the first build, so the empty-log check after the loop also
    // shows that no listed id fell back to the grey box with its warning.
    CaptureLogSink log;
    ScopedLogSink scoped(log);
    for (const std::string& id : ItemModelIds()) {
        const Mesh m = BuildItemModel(id);
        testing::ExpectWellFormed(m, id);
        EXPECT_EQ(m.name(), id);
        EXPECT_EQ(m.submeshCount(), 1) << id;
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 1e-4f) << id;
        const float height = m.boundsMax.y - m.boundsMin.y;
        EXPECT_GE(height, 0.35f) << id;
        EXPECT_LE(height, 0.6f) << id;
        // The sum of both bounds is zero when they mirror each other: -0.2 and 0.2 pass, -0.2 and
        // 0.3 give 0.1 and fail.
        EXPECT_NEAR(m.boundsMin.x + m.boundsMax.x, 0.0f, 1e-4f) << id;
        EXPECT_NEAR(m.boundsMin.z + m.boundsMax.z, 0.0f, 1e-4f) << id;
        // Fits on the stand's 0.64 m top and between the curtain halves.
        EXPECT_LE(m.boundsMax.x - m.boundsMin.x, 0.7f) << id;
        EXPECT_LE(m.boundsMax.z - m.boundsMin.z, 0.6f) << id;
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST(ItemModels, ItemsAreMultiColouredSoTheyReadAtAGlance) {
    for (const std::string& id : ItemModelIds()) {
        const Mesh m = BuildItemModel(id);
        std::vector<Color> distinct;
        for (const Color& c : m.colors)
            if (std::none_of(distinct.begin(), distinct.end(), [&](const Color& d) { return d == c; }))
                distinct.push_back(c);
        EXPECT_GE(distinct.size(), 2u) << id;
    }
}

TEST(ItemModels, AnUnknownIdGivesAGreyBoxAndOneWarning) {
    CaptureLogSink log;
    ScopedLogSink scoped(log);
    const Mesh m = BuildItemModel("teapot");
    testing::ExpectWellFormed(m, "teapot");
    testing::ExpectBounds(m, {-0.15f, 0, -0.15f}, {0.15f, 0.3f, 0.15f}, 1e-4f, "teapot");
    // Grey is tested as neighbouring channels within 0.05 of each other, which leaves the exact
    // shade free.
    EXPECT_NEAR(m.colors[0].r, m.colors[0].g, 0.05f);
    EXPECT_NEAR(m.colors[0].g, m.colors[0].b, 0.05f);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, LogLevel::Warning);
    EXPECT_NE(log.entries[0].message.find("\"teapot\""), std::string::npos) << log.entries[0].message;
}

}  // namespace
}  // namespace pd
