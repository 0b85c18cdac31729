// Texture pixel store: orientation, change tracking, bilinear sampling,
// read-back from textures, render targets and the screen, PNG round trips,
// decoding on first use and load errors.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/PngChunks.h"

namespace pd {
namespace {

// A texture whose every pixel is different, so flips and shifts show.
Texture2D Gradient(int w, int h) {
    // Red holds ten times the column and green ten times the row, so pixel (3, 2) is {30, 20, 7,
    // 203}. The casts wrap from column or row 26 on (260 becomes 4); the tests below stay at sizes
    // of 5 or less.
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y,
                       {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 7, static_cast<uint8_t>(200 + x)});
    // The SetPixel calls above grow the dirty rectangle; clearing it lets a test see only the
    // changes it makes itself.
    t.ClearDirty();
    return t;
}

// The active render target and the screen reader are static state, so TearDown resets both and no
// test inherits them from the one before.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(&log); }
    void TearDown() override {
        // The sink is registered by address and dies with the fixture, so it has to be taken out
        // of the log first.
        Log::RemoveSink(&log);
        RenderTexture::SetActive(nullptr);
        // A reader set by a test may capture that test's locals by reference. An empty function
        // drops it before a later test could call it.
        Texture2D::SetScreenReader({});
    }
    CaptureLogSink log;
};

TEST_F(TextureTest, PixelsAreBottomRowFirstAndChangesAreTracked) {
    Texture2D t(4, 3, Color32::Clear());
    EXPECT_EQ(t.dirtyRect(), RectInt{});
    const uint64_t v0 = t.version();
    t.SetPixel(1, 2, {9, 8, 7, 6});
    // Four bytes per pixel: row 2 times width 4 plus column 1 is pixel 9, whose red byte sits at
    // offset 36.
    EXPECT_EQ(t.data()[4 * (2 * 4 + 1)], 9);  // row 2 is the top row
    EXPECT_EQ(t.GetPixel(1, 2), (Color32{9, 8, 7, 6}));
    t.SetPixel(3, 0, Color32::White());
    // The dirty area is one rectangle around both writes, (1, 2) and (3, 0): columns 1 to 3 and
    // rows 0 to 2. It therefore also covers pixels that were not written.
    EXPECT_EQ(t.dirtyRect(), (RectInt{1, 0, 3, 3}));
    EXPECT_EQ(t.version(), v0 + 2);

    t.ClearDirty();
    t.SetPixel(-1, 0, Color32::White());  // outside: no change at all
    // This rectangle lies wholly outside the 4 x 3 texture, so it is clipped to nothing and, like
    // the write above, must not raise the version.
    t.MarkDirty({10, 10, 2, 2});
    EXPECT_EQ(t.dirtyRect(), RectInt{});
    EXPECT_EQ(t.version(), v0 + 2);
    EXPECT_EQ(t.GetPixel(-5, 99), t.GetPixel(0, 2));  // reads clamp into the texture
}

TEST_F(TextureTest, BilinearSamplesBetweenTexelCentres) {
    Texture2D t(2, 1, Color32::Black());
    t.SetPixel(1, 0, Color32::White());
    struct Case {
        float u, expected;
    };
    // With two texels the centres are at u = 0.25 and 0.75. u = 0.625 gives 0.625 * 2 - 0.5 =
    // 0.75, three quarters of the way from black to white. -3 and 7 hold the edge texels, since
    // the wrap mode is not yet Repeat.
    for (const Case c :
         {Case{0.25f, 0.0f}, Case{0.5f, 0.5f}, Case{0.625f, 0.75f}, Case{0.75f, 1.0f}, Case{-3, 0.0f}, Case{7, 1.0f}}) {
        SCOPED_TRACE(c.u);
        EXPECT_NEAR(t.GetPixelBilinear(c.u, 0.5f).r, c.expected, 1e-5f);
    }
    t.wrapMode = Texture::WrapMode::Repeat;
    EXPECT_NEAR(t.GetPixelBilinear(1.0f, 0.5f).r, 0.5f, 1e-5f);  // halfway back to texel 0
}

TEST_F(TextureTest, ReadPixelsCopiesAndClipsRectangles) {
    const Texture2D src = Gradient(4, 4);
    Texture2D dst(3, 3, Color32::Clear());
    // The rectangle is in source pixels and the last two numbers are the destination corner, so
    // source (2, 1) to (3, 2) lands on (1, 0) to (2, 1).
    ASSERT_TRUE(dst.ReadPixels(src, {2, 1, 2, 2}, 1, 0));
    EXPECT_EQ(dst.GetPixel(1, 0), src.GetPixel(2, 1));
    EXPECT_EQ(dst.GetPixel(2, 1), src.GetPixel(3, 2));
    EXPECT_EQ(dst.GetPixel(0, 0), Color32::Clear());
    EXPECT_EQ(dst.dirtyRect(), (RectInt{1, 0, 2, 2}));

    // Hanging over the destination's edge: the part that fits is copied.
    Texture2D edge(2, 2, Color32::Clear());
    // Only destination pixel (1, 1) is left from that corner on, so one of the sixteen pixels is
    // copied, and the call still counts as a success.
    ASSERT_TRUE(edge.ReadPixels(src, {0, 0, 4, 4}, 1, 1));
    EXPECT_EQ(edge.GetPixel(1, 1), src.GetPixel(0, 0));
    EXPECT_EQ(edge.GetPixel(0, 0), Color32::Clear());

    EXPECT_FALSE(dst.ReadPixels(src, {10, 10, 4, 4}, 0, 0));
    // A count of one also shows that the clipped copy above did not warn; only a rectangle with no
    // overlap does.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Texture2D::ReadPixels()"), 1);
}

TEST_F(TextureTest, ReadPixelsWithinOneTextureDoesNotSmear) {
    Texture2D t = Gradient(2, 4);
    const Texture2D before = t;
    // Rows 0 to 2 go to rows 1 to 3 of the same store. Copying row by row from the bottom would
    // overwrite row 1 before it is read and repeat row 0 all the way up.
    ASSERT_TRUE(t.ReadPixels(t, {0, 0, 2, 3}, 0, 1));  // shift up one row
    for (int y = 1; y < 4; ++y) EXPECT_EQ(t.GetPixel(1, y), before.GetPixel(1, y - 1)) << "row " << y;
}

TEST_F(TextureTest, ReadPixelsReadsTheActiveTargetElseTheScreen) {
    RenderTexture target(8, 8);
    target.Fill({1, 2, 3, 4});
    Texture2D snap(8, 8, Color32::Clear());

    RenderTexture::SetActive(&target);
    ASSERT_TRUE(snap.ReadPixels({0, 0, 8, 8}));
    EXPECT_EQ(snap.GetPixel(5, 5), (Color32{1, 2, 3, 4}));

    // No target: the screen. Without a screen reader nothing can be read.
    RenderTexture::SetActive(nullptr);
    EXPECT_FALSE(snap.ReadPixels({0, 0, 8, 8}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no render target is active"), 1);

    // The screen is made smaller than the 8 x 8 request so that clipping shows in the rectangle
    // the reader receives.
    Screen::SetSize(6, 4);
    RectInt asked{};
    // The reader fills width * height RGBA pixels, tightly packed with no gap between rows. Red
    // carries the running pixel index, which shows where each one ends up.
    Texture2D::SetScreenReader([&](RectInt r, uint8_t* out) {
        asked = r;
        for (int i = 0; i < r.width * r.height; ++i) {
            out[4 * i] = static_cast<uint8_t>(i);
            out[4 * i + 1] = out[4 * i + 2] = 0;
            out[4 * i + 3] = 255;
        }
        return true;
    });
    ASSERT_TRUE(snap.ReadPixels({0, 0, 8, 8}));
    EXPECT_EQ(asked, (RectInt{0, 0, 6, 4}));  // clipped to the screen
    EXPECT_EQ(snap.GetPixel(1, 0).r, 1);
    // Pixel 6 starts the second row because the buffer is 6 wide, the clipped width, although the
    // texture receiving it is 8 wide.
    EXPECT_EQ(snap.GetPixel(0, 1).r, 6);  // second row of the screen buffer
    // TearDown does not touch the screen size, which is static too, so the test leaves a fixed
    // size behind for whatever runs next.
    Screen::SetSize(720, 1280);
}

TEST_F(TextureTest, DestroyedActiveTargetIsNoLongerActive) {
    {
        // The target dies at the end of this block while still active. Its destruction has to
        // clear the active pointer, which would otherwise dangle.
        RenderTexture target(2, 2);
        RenderTexture::SetActive(&target);
    }
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndFileIsTopRowFirst) {
    const Texture2D t = Gradient(5, 3);
    const std::vector<uint8_t> png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    std::string error;
    auto back = Texture2D::LoadFromMemory(png.data(), png.size(), "round.png", &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    EXPECT_EQ(std::vector<uint8_t>(back->data(), back->data() + back->byteSize()),
              std::vector<uint8_t>(t.data(), t.data() + t.byteSize()));

    // Image files start with the top row.
    int w, h, n;
    stbi_uc* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_TRUE(raw);
    // Byte 1 is the green of the first pixel in the file. It must be 20, from row 2 of the
    // gradient; a file written bottom row first would give 0.
    EXPECT_EQ(raw[1], t.GetPixel(0, 2).g);
    stbi_image_free(raw);
}

// Calling data() decodes a texture that is still undecoded, so this helper also forces the decode.
// The braces pick the vector's iterator-range constructor, because pointers do not convert to
// bytes.
std::vector<uint8_t> Pixels(const Texture& t) { return {t.data(), t.data() + t.byteSize()}; }

TEST_F(TextureTest, LoadedPngIsDecodedOnFirstPixelAccess) {
    const Texture2D source = Gradient(5, 3);
    const std::vector<uint8_t> png = source.EncodeToPNG();
    std::string error;
    auto tex = Texture2D::LoadFromMemory(png.data(), png.size(), "lazy.png", &error);
    ASSERT_TRUE(tex) << error;
    // The size is known from the load while the pixels are not yet decoded.
    EXPECT_FALSE(tex->hasPixels());
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->height(), 3);
    EXPECT_EQ(tex->byteSize(), 5u * 3u * 4u);
    EXPECT_EQ(tex->dirtyRect(), (RectInt{0, 0, 5, 3}));  // the first upload takes all of it

    // A copy made before the decode decodes on its own.
    const Texture2D copy = *tex;
    EXPECT_EQ(tex->GetPixel(4, 0), source.GetPixel(4, 0));
    EXPECT_TRUE(tex->hasPixels());
    EXPECT_FALSE(copy.hasPixels());
    EXPECT_EQ(Pixels(copy), Pixels(source));
    EXPECT_EQ(Pixels(*tex), Pixels(source));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TextureTest, AnEmptyImageDataChunkIsSkippedBeforeDecoding) {
    // Valid CRCs throughout: only the empty IDAT ahead of the real one is
    // unusual. The decoder never sees it, so it decodes cleanly (also under
    // the sanitizers).
    const Texture2D source = Gradient(5, 3);
    std::vector<testing::PngChunk> chunks = testing::SplitPng(source.EncodeToPNG());
    // Index 0 is the header chunk, which a PNG must begin with, so the empty chunk goes in right
    // after it.
    chunks.insert(chunks.begin() + 1, {"IDAT", {}});
    const std::vector<uint8_t> png = testing::BuildPng(chunks);
    std::string error;
    auto tex = Texture2D::LoadFromMemory(png.data(), png.size(), "empty-idat.png", &error);
    ASSERT_TRUE(tex) << error;
    EXPECT_EQ(Pixels(*tex), Pixels(source));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TextureTest, ImageDataThatDoesNotDecodeLogsOnceAndShowsMagenta) {
    std::vector<testing::PngChunk> chunks = testing::SplitPng(Gradient(5, 3).EncodeToPNG());
    chunks[1].data.assign(chunks[1].data.size(), 0xEE);  // not a deflate stream; the CRC still matches
    const std::vector<uint8_t> png = testing::BuildPng(chunks);
    std::string error;
    auto tex = Texture2D::LoadFromMemory(png.data(), png.size(), "paintings/broken.png", &error);
    ASSERT_TRUE(tex) << "the layout is sound, so the check passes: " << error;

    // Filling overwrites every pixel: nothing needs decoding.
    Texture2D filled = *tex;
    // The copy holds its own undecoded data. Had Fill or the read after it tried to decode, the
    // log would no longer be empty.
    filled.Fill(Color32::White());
    EXPECT_EQ(filled.GetPixel(2, 2), Color32::White());
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(tex->GetPixel(0, 0), Texture2D::kUndecodableColor);
    EXPECT_EQ(tex->GetPixel(4, 2), Texture2D::kUndecodableColor);
    tex->data();
    // Two pixel reads and one data() call leave a single entry: the failure is remembered, not
    // retried and logged again on each access.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "paintings/broken.png: not a readable image (the image data does not decode"),
              1);
}

TEST_F(TextureTest, LoadErrorsNameTheFileAndTheProblem) {
    std::string error;
    EXPECT_FALSE(Texture2D::LoadFromFile("/nonexistent/paint.png", &error));
    EXPECT_EQ(error, "/nonexistent/paint.png: cannot open the file");

    const std::string path = ::testing::TempDir() + "not_an_image.png";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the load reads it.
    std::ofstream(path) << "hello, not a png";
    EXPECT_FALSE(Texture2D::LoadFromFile(path, &error));
    EXPECT_EQ(error, path + ": not a readable image (not a PNG file (no PNG signature))");
    std::vector<testing::PngChunk> chunks = testing::SplitPng(Gradient(2, 2).EncodeToPNG());
    chunks[1].badCrc = true;
    const std::vector<uint8_t> png = testing::BuildPng(chunks);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_FALSE(Texture2D::LoadFromFile(path, &error));
    // Byte 33 is the 8-byte signature plus the 25-byte header chunk: 4 for the length, 4 for the
    // type, 13 of data and 4 for the CRC.
    EXPECT_EQ(error, path + ": not a readable image (chunk 1 (IDAT) at byte 33: its CRC does not match)");
    std::remove(path.c_str());
    EXPECT_FALSE(Texture2D::LoadFromMemory(nullptr, 0, "nothing", &error));
    EXPECT_EQ(error, "nothing: the image is empty");

    // Without an error slot the problem goes to the log.
    EXPECT_FALSE(Texture2D::LoadFromFile("/nonexistent/paint.png", nullptr));
    // The first load of this path failed too, but its message went to the error string, so only
    // the call without one is counted.
    EXPECT_EQ(log.Count(LogLevel::Warning, "/nonexistent/paint.png: cannot open the file"), 1);
}

TEST_F(TextureTest, LoadedFileIsNamedAfterItsPath) {
    const std::string path = ::testing::TempDir() + "named.png";
    const std::vector<uint8_t> png = Gradient(2, 2).EncodeToPNG();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::string error;
    auto tex = Texture2D::LoadFromFile(path, &error);
    ASSERT_TRUE(tex) << error;
    EXPECT_EQ(tex->name(), path);
    EXPECT_EQ(tex->GetPixel(1, 1), Gradient(2, 2).GetPixel(1, 1));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace pd
