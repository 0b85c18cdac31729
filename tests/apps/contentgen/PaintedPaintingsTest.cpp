/*
 * Checks the paintings from three sides: which file names belong to the painter, whether the
 * stored files still hold what it paints, and how loaders set up by UsePaintedPaintings answer
 * when a file is there or missing. FindPaintedFile turns a name into a sketch and a variant,
 * OpponentPainter::Paint makes the reference picture, and SamePixels compares the two. The fixture
 * tests work in a fresh temporary content folder with loaders of their own. The check of the
 * stored files reads the folder in PD_CONTENT_DIR instead, so that variable must be set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "apps/contentgen/ItemSketches.h"
#include "apps/contentgen/PaintedPaintings.h"
#include "apps/contentgen/PaintingFiles.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

// The sizes are compared first and && stops at a difference, so memcmp reads a.byteSize() bytes
// only when both textures have the same width and height.
bool SamePixels(const Texture& a, const Texture& b) {
    return a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), a.byteSize()) == 0;
}

TEST(PaintingFiles, NamesMatchOnlyThePaintersOwnFiles) {
    const struct {
        const char* name;
        const char* itemId;  // nullptr: not a painter's file
        int variant;
    } cases[] = {
        {"apple_1.png", "apple", 1},  {"mushroom_3.png", "mushroom", 3},
        {"apple_4.png", nullptr, 0},  {"apple_0.png", nullptr, 0},
        {"apple_1.jpg", nullptr, 0},  {"apple1.png", nullptr, 0},
        {"teapot_1.png", nullptr, 0}, {"_1.png", nullptr, 0},
        {"apple_12.png", nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto found = FindPaintedFile(c.name);
        if (!c.itemId) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->sketch->itemId, c.itemId) << c.name;
        EXPECT_EQ(found->variant, c.variant) << c.name;
        // The way back must give the same name: "apple" and 1 make "apple_1.png" again, so the two
        // functions cannot drift apart.
        EXPECT_EQ(PaintingFileName(c.itemId, c.variant), c.name);
    }
}

// Leaving a committed painting out of the web build loses nothing only if
// the painter still paints exactly what the file holds.
TEST(PaintingFiles, TheCommittedPaintingsAreWhatThePainterPaints) {
    const char* content = std::getenv("PD_CONTENT_DIR");
    // Must stop the test here: building a std::string from a null pointer below would be
    // undefined.
    ASSERT_NE(content, nullptr);
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(content) + "/paintings")) {
        const auto painted = FindPaintedFile(entry.path().filename().string());
        if (!painted) continue;
        std::string error;
        // Reads the file directly and not through ResourceLoaders, so the pixels compared are the
        // stored ones and not freshly painted ones.
        const auto stored = Texture2D::LoadFromFile(entry.path().string(), &error);
        ASSERT_TRUE(stored) << error;
        EXPECT_TRUE(SamePixels(*stored, OpponentPainter::Paint(*painted->sketch, painted->style())))
            << entry.path() << " is not what the painter paints: run paintduel-contentgen content/paintings";
        ++checked;
    }
    // The loop alone would also pass on an empty folder. Three files are expected for each sketch,
    // so a missing one fails here.
    EXPECT_EQ(checked, 3 * static_cast<int>(ItemSketches().size()));
}

class PaintedPaintingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_dir.File("paintings"));
        _loaders.SetContentDir(_dir.path());
        _loaders.Register<Texture>([](const std::string& path, std::string* error) -> std::shared_ptr<Texture> {
            return Texture2D::LoadFromFile(path, error);
        });
        UsePaintedPaintings(_loaders);
    }
    std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr) {
        return _loaders.Load<Texture>(path, error);
    }
    testing::TempDir _dir;
    ResourceLoaders _loaders;
};

TEST_F(PaintedPaintingsTest, AMissingPaintersFileIsPaintedOnFirstUse) {
    // SetUp leaves the paintings folder empty, so this picture can come only from the painter.
    const auto painting = Load("paintings/cup_2.png");
    ASSERT_TRUE(painting);
    EXPECT_EQ(painting->name(), "cup_2");
    EXPECT_FALSE(painting->hasPixels()) << "painted before anything needed its pixels";
    EXPECT_TRUE(
        SamePixels(*painting, OpponentPainter::Paint(*FindItemSketch("cup"), PaintingStyle::ForVariant("cup", 2))));
}

TEST_F(PaintedPaintingsTest, FilesThatArePresentAndOtherPathsLoadAsBefore) {
    // A tiny one-colour picture, so that a result read from the file can be told from a painted
    // one even for apple_1.png, a name the painter knows.
    const Texture2D small(2, 2, Color32{10, 20, 30, 255});
    const std::vector<uint8_t> png = small.EncodeToPNG();
    for (const char* name : {"paintings/apple_1.png", "paintings/snapshot.png", "other.png"})
        _dir.Write(name, std::string(png.begin(), png.end()));
    for (const char* name : {"paintings/apple_1.png", "paintings/snapshot.png", "other.png"}) {
        const auto t = Load(name);
        ASSERT_TRUE(t) << name;
        EXPECT_TRUE(SamePixels(*t, small)) << name << " was not read from its file";
    }
    std::string error;
    EXPECT_FALSE(Load("paintings/teapot_1.png", &error)) << "the painter makes no teapot";
    EXPECT_NE(error, "");
    EXPECT_FALSE(Load("apple_1.png", &error)) << "only the paintings folder is painted";
    // The name exists here but is a folder, which must give an error of its own and not count as a
    // missing file.
    std::filesystem::create_directories(_dir.File("paintings/folder.png"));
    EXPECT_FALSE(Load("paintings/folder.png", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace pd
