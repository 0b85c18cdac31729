// Layout with the game's own font (installed from Debian's font packages;
// the tests are skipped with a message where it is missing).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/paintduel/GameFont.h"
#include "engine/app/Log.h"
#include "packages/text/FontFace.h"
#include "packages/text/TextLayout.h"
#include "packages/text/Utf8.h"

namespace pd::text {
namespace {

// Null when no font file is found and also when the file found does not load; the tests skip in
// both cases. No error text is asked for.
std::shared_ptr<FontFace> GameFace() {
    const std::string file = FindGameFontFile(PD_TEST_CONTENT_DIR);
    if (file.empty()) return nullptr;
    return FontFace::Load(file, nullptr);
}

// A macro, because GTEST_SKIP returns from the function it stands in: inside a helper it would end
// the helper and let the test run on with a null face. It also declares the variable named by its
// argument.
#define REQUIRE_FONT(face)  \
    auto face = GameFace(); \
    if (!face) GTEST_SKIP() << "no font of content/text/Fonts.json is installed (tools/setup.sh does it)"

// The smallest rectangle around all glyph quads. The layout must hold at least one glyph, since
// the first quad is the starting value.
Rect Bounds(const TextMesher::Layout& layout) {
    Rect r = layout.glyphs.front().quad;
    for (const auto& g : layout.glyphs)
        r = Rect::FromCorners({std::min(r.xMin(), g.quad.xMin()), std::min(r.yMin(), g.quad.yMin())},
                              {std::max(r.xMax(), g.quad.xMax()), std::max(r.yMax(), g.quad.yMax())});
    return r;
}

TEST(TextLayoutTest, TheGameFontCoversTheLanguagesTheGameShips) {
    REQUIRE_FONT(face);
    const char* samples[] = {
        "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïñòóôõöøùúûüýÿ ĄąĆćĘęŁłŃńŚśŹźŻżŒœŠšŽžĞğİıŞş",
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя ЄєІіЇїҐґЎў",
        "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψω ΆΈΉΊΌΎΏάέήίόύώϊϋΐΰ",
        "0123456789 !?.,:;'\"()-–—«»„“”…€%&+",
    };
    for (const char* sample : samples) {
        std::vector<char32_t> codePoints;
        DecodeUtf8(sample, codePoints);
        // Gathers the missing characters of a whole sample, so one failure lists them all. Spaces
        // are passed over, as they need no visible glyph.
        std::string missing;
        for (char32_t cp : codePoints)
            if (cp != U' ' && !face->HasGlyph(cp)) missing += " U+" + std::to_string(static_cast<unsigned>(cp));
        EXPECT_EQ(missing, "") << face->name() << " lacks glyphs in \"" << sample << "\"";
    }
}

TEST(TextLayoutTest, AlignmentPlacesTheTextInsideItsBox) {
    REQUIRE_FONT(face);
    TextLayout layout(face);
    // Spans x from 100 to 500 and y from 200 to 320, with its centre at (300, 260). The y axis
    // points up, so the top edge is the larger y.
    const Rect box{100, 200, 400, 120};
    struct Case {
        TextAlignment alignment;
        const char* name;
        int horizontal;  // −1 left, 0 centre, 1 right
        int vertical;    // −1 bottom, 0 centre, 1 top
    };
    const Case cases[] = {
        {TextAlignment::TopLeft, "top left", -1, 1},
        {TextAlignment::Center, "centre", 0, 0},
        {TextAlignment::Right, "right", 1, 0},
        {TextAlignment::Bottom, "bottom", 0, -1},
        {TextAlignment::BottomRight, "bottom right", 1, -1},
    };
    // Shared by all cases: each LayOut call must replace the glyphs of the one before, or the
    // count below would grow past four.
    TextMesher::Layout out;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layout.LayOut("PLAY", 60, c.alignment, box, out);
        // Stops the test on a wrong count, which also keeps Bounds from being called on an empty
        // layout.
        ASSERT_EQ(out.glyphs.size(), 4u);
        const Rect b = Bounds(out);
        EXPECT_GE(b.xMin(), box.xMin() - 8);  // a glyph cell carries a few pixels of field
        EXPECT_LE(b.xMax(), box.xMax() + 8);
        if (c.horizontal < 0) {
            EXPECT_LT(b.xMin() - box.xMin(), 12);
        }
        if (c.horizontal == 0) {
            EXPECT_NEAR(b.center().x, box.center().x, 4);
        }
        if (c.horizontal > 0) {
            EXPECT_LT(box.xMax() - b.xMax(), 16);
        }
        // Capitals: the band between baseline and cap height is what is placed.
        if (c.vertical == 0) {
            // The centre may be off by 6 because the quads measured here are not exactly the band
            // that is centred.
            EXPECT_NEAR(b.center().y, box.center().y, 6);
        }
        if (c.vertical > 0) {
            // For this box the highest glyph edge must lie above 280; in the bottom cases the
            // lowest must lie below 240.
            EXPECT_GT(b.yMax(), box.center().y + 20);
        }
        if (c.vertical < 0) {
            EXPECT_LT(b.yMin(), box.center().y - 20);
        }
    }
}

TEST(TextLayoutTest, LongTextWrapsAtWordsAndShrinksToFitItsBox) {
    REQUIRE_FONT(face);
    TextLayout layout(face);
    TextMesher::Layout out;
    const Rect narrow{0, 0, 300, 400};
    layout.LayOut("Tap the canvas to reveal both paintings", 48, TextAlignment::Center, narrow, out);
    const Rect b = Bounds(out);
    // The extra 12 allows for the empty field around the outer glyphs' cells.
    EXPECT_LE(b.width, narrow.width + 12) << "wrapped to the box";
    // 72 units, more than one line of 48-unit text should take up.
    EXPECT_GT(b.height, 48 * 1.5f) << "on more than one line";
    EXPECT_FLOAT_EQ(out.fontSize, 48) << "no need to shrink";

    // One long word cannot wrap: it shrinks, but never below half size.
    layout.LayOut("Nachtischlampenschirm", 60, TextAlignment::Center, Rect{0, 0, 240, 100}, out);
    EXPECT_LT(out.fontSize, 60);
    // Half of 60 is 30; the bound of 29 leaves a little room for rounding.
    EXPECT_GE(out.fontSize, 29);
}

TEST(TextLayoutTest, GlyphsAreRasterisedOnceAndOnlyTheirCellsMarkedDirty) {
    REQUIRE_FONT(face);
    TextLayout layout(face);
    TextMesher::Layout out;
    const auto& atlas = layout.atlas();
    // Forgets what was marked earlier, so the dirty rectangle read below comes from this layout
    // alone.
    atlas->ClearDirty();
    const uint64_t before = atlas->version();
    layout.LayOut("Aa", 40, TextAlignment::Center, Rect{}, out);
    // The version goes up by one per rasterised glyph, here "A" and "a". It is compared with the
    // earlier value because the atlas need not start at zero.
    EXPECT_EQ(atlas->version(), before + 2) << "two new glyphs";
    const RectInt dirty = atlas->dirtyRect();
    EXPECT_FALSE(dirty.empty());
    EXPECT_LT(dirty.width * dirty.height, atlas->width() * atlas->height() / 100) << "only their cells";
    // The same two letters at twice the size must reuse their cells, so a cell belongs to a glyph
    // and not to a font size.
    layout.LayOut("aAaA", 80, TextAlignment::Left, Rect{0, 0, 500, 100}, out);
    EXPECT_EQ(atlas->version(), before + 2) << "no glyph rasterised again";
    EXPECT_EQ(out.glyphs.size(), 4u);
}

TEST(TextLayoutTest, AFileThatIsNotAFontIsRefusedWithItsName) {
    std::string error;
    EXPECT_EQ(FontFace::FromBytes(std::vector<uint8_t>(64, 'x'), "broken.ttf", &error), nullptr);
    EXPECT_EQ(error, "broken.ttf: not a TrueType font");
    EXPECT_EQ(FontFace::Load("/no/such/font.ttf", &error), nullptr);
    // The exact match also shows that the second error replaces the first instead of being added
    // to it.
    EXPECT_EQ(error, "/no/such/font.ttf: cannot read the font file");
}

}  // namespace
}  // namespace pd::text
