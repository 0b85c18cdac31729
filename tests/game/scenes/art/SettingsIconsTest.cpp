#include <gtest/gtest.h>

#include <cstdlib>

#include "game/scenes/art/SettingsIcons.h"

namespace pd {
namespace {

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

int Saturation(Color32 c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi - lo;
}

// Each switch picture: drawn only when its pixels are asked for, a rounded
// tile with transparent corners, a coloured tile while on and a grey one
// struck through while off.
TEST(SettingsIconsTest, EachPictureIsDrawnOnDemandAndReadsOnOrOffAtAGlance) {
    const int n = kSettingsIconSize;
    for (SettingsIcon icon : {SettingsIcon::Music, SettingsIcon::Sound, SettingsIcon::Haptics}) {
        const auto on = BuildSettingsIcon(icon, true), off = BuildSettingsIcon(icon, false);
        SCOPED_TRACE(on->name());
        EXPECT_EQ(off->name().substr(0, off->name().size() - 3), on->name().substr(0, on->name().size() - 2));
        EXPECT_FALSE(on->hasPixels() || off->hasPixels()) << "nothing is drawn before it is needed";
        ASSERT_EQ(on->width(), n);
        ASSERT_EQ(on->height(), n);

        EXPECT_EQ(on->GetPixel(0, 0).a, 0) << "the tile's rounded corner";
        EXPECT_EQ(off->GetPixel(n - 1, n - 1).a, 0);
        // Just inside the tile's left edge, clear of the glyph: the tile.
        const Color32 onTile = on->GetPixel(n / 16, n / 2), offTile = off->GetPixel(n / 16, n / 2);
        EXPECT_EQ(onTile.a, 255);
        EXPECT_EQ(offTile.a, 255);
        EXPECT_GT(Saturation(onTile), 100) << "a coloured tile while on";
        EXPECT_LT(Saturation(offTile), 12) << "a grey tile while off";
        // The strike's middle, through the centre, is drawn only while off.
        EXPECT_TRUE(Near(off->GetPixel(n / 2, n / 2), {128, 125, 135, 255}, 4));
        EXPECT_FALSE(Near(on->GetPixel(n / 2, n / 2), {128, 125, 135, 255}, 40));
    }
}

}  // namespace
}  // namespace pd
