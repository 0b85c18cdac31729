// The PNG chunk layout check and the CRC it relies on: every rule of
// PngFile::Inspect on a real file and its mutations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Crc32.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/PngChunks.h"

namespace pd {
namespace {

using testing::BuildPng;
using testing::Ihdr;
using testing::PngChunk;

// Two implementations are compared with the bitwise reference, each in one go and in two parts.
TEST(Crc32Test, MatchesTheBitwiseReferenceAndContinuesAcrossCalls) {
    const std::string check = "123456789";
    // This is the published check value of CRC-32 for these nine digits. It ties the result to the
    // standard and not just to the reference.
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    std::vector<uint8_t> bytes;
    // i * 37 + 11 repeats every 256 bytes once cut to a byte. Adding i >> 8 makes each block of
    // 256 differ from the one before it.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<uint8_t>(i * 37 + 11 + (i >> 8)));
    // Every short length, so the wide steps, the narrow ones and the tail
    // are each covered, then lengths that fill many wide steps; the start at
    // an odd address checks unaligned reads.
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 300; ++n) lengths.push_back(n);
    for (std::size_t n : {1000u, 4099u, 65536u, 69999u}) lengths.push_back(n);
    // The second start leaves 69999 bytes, exactly the longest length above. A longer one would
    // read past the end of the buffer.
    for (const uint8_t* start : {bytes.data(), bytes.data() + 1}) {
        for (std::size_t n : lengths) {
            const uint32_t reference = testing::ReferenceCrc32(start, n);
            ASSERT_EQ(Crc32(start, n), reference) << n << " bytes";
            ASSERT_EQ(Crc32UpdateBySlices(0, start, n), reference) << n << " bytes";
            // The CRC of the first part is passed as the starting value for the rest. For n below
            // 3 the first part is empty, which checks that the CRC of no bytes, 0, is a valid
            // start.
            const std::size_t third = n / 3;
            ASSERT_EQ(Crc32Update(Crc32(start, third), start + third, n - third), reference) << n << " bytes";
            ASSERT_EQ(Crc32UpdateBySlices(Crc32UpdateBySlices(0, start, third), start + third, n - third), reference);
        }
    }
}

// The chunks of a small real PNG: IHDR, IDAT, IEND.
std::vector<PngChunk> RealChunks() {
    // The cases rely on exactly three chunks in this order: c[0], c[1] and c[2] are IHDR, IDAT and
    // IEND. IDAT then starts at byte 33, after 8 bytes of signature and 25 of IHDR.
    Texture2D t(4, 3, {10, 20, 30, 255});
    t.SetPixel(1, 2, {200, 0, 0, 128});
    return testing::SplitPng(t.EncodeToPNG());
}

// file receives its own copy of the chunks, so a case may change them freely without touching the
// next one.
struct LayoutCase {
    const char* name;
    std::function<std::vector<uint8_t>(std::vector<PngChunk>)> file;  // from the real chunks
    const char* problem;  // a fragment of the refusal; nullptr when accepted
};

TEST(PngFileTest, InspectAcceptsWellFormedFilesAndNamesTheFirstProblem) {
    // Inserts extra before chunk number at, so 1 means directly after IHDR.
    auto with = [](std::vector<PngChunk> c, std::size_t at, PngChunk extra) {
        c.insert(c.begin() + static_cast<long>(at), std::move(extra));
        return BuildPng(c);
    };
    // BuildPng works out lengths and CRCs after a chunk is changed, so each of those cases breaks
    // the rule it names and not the CRC. Damage to the framing itself is done on the finished
    // bytes.
    const std::vector<LayoutCase> cases = {
        {"as written", [](auto c) { return BuildPng(c); }, nullptr},
        {"an empty IDAT before the real one",
         [&](auto c) {
             return with(c, 1, {"IDAT", {}});
         },
         nullptr},
        {"image data split over two IDATs",
         [](auto c) {
             // The second half has to be copied before the first is cut to 5 bytes, or there would
             // be nothing left to copy.
             PngChunk second{"IDAT", {c[1].data.begin() + 5, c[1].data.end()}};
             c[1].data.resize(5);
             c.insert(c.begin() + 2, second);
             return BuildPng(c);
         },
         nullptr},
        {"an ancillary chunk",
         [&](auto c) {
             // A small first letter marks a chunk as ancillary, so a reader may skip it.
             return with(c, 1, {"tEXt", {'k', 0, 'v'}});
         },
         nullptr},
        {"no signature",
         [](auto c) {
             auto f = BuildPng(c);
             f[1] = 'Q';
             return f;
         },
         "no PNG signature"},
        {"empty file", [](auto) { return std::vector<uint8_t>{}; }, "no PNG signature"},
        {"cut inside a chunk",
         [](auto c) {
             // IEND takes 12 bytes. Cutting 20 removes it and the last 8 bytes of IDAT, whose
             // stated length then reaches beyond the file.
             auto f = BuildPng(c);
             f.resize(f.size() - 20);
             return f;
         },
         "run past the end of the file"},
        {"cut inside a chunk header",
         [](auto c) {
             auto f = BuildPng(c);
             // Signature 8, IHDR 25, then 5 of the 8 bytes that hold the next chunk's length and
             // type.
             f.resize(8 + 25 + 5);
             return f;
         },
         "the file ends inside the chunk"},
        {"a wrong CRC",
         [](auto c) {
             c[1].badCrc = true;
             return BuildPng(c);
         },
         "chunk 1 (IDAT) at byte 33: its CRC does not match"},
        {"a length above 2^31 - 1",
         [](auto c) {
             auto f = BuildPng(c);
             // The length is big-endian, so 0x80 in its first byte sets bit 31 and makes it at
             // least 2^31.
             f[33] = 0x80;  // the IDAT length's top byte
             return f;
         },
         "is above 2^31 - 1"},
        {"a type that is not letters",
         [&](auto c) {
             return with(c, 1, {"tE5t", {}});
         },
         "not four letters"},
        {"IHDR not first",
         [&](auto c) {
             return with(c, 0, {"tEXt", {'k', 0}});
         },
         "the first chunk must be IHDR"},
        {"two IHDRs", [&](auto c) { return with(c, 1, Ihdr(4, 3)); }, "a second IHDR"},
        {"IHDR of the wrong length",
         [](auto c) {
             c[0].data.push_back(0);
             return BuildPng(c);
         },
         "IHDR must hold 13 bytes"},
        {"width 0",
         [](auto c) {
             c[0] = Ihdr(0, 3);
             return BuildPng(c);
         },
         "each side must be 1 to 8192"},
        {"height above the limit",
         [](auto c) {
             c[0] = Ihdr(4, 9000);
             return BuildPng(c);
         },
         "the image is 4 x 9000 pixels"},
        {"a bit depth the colour type does not allow",
         [](auto c) {
             // Colour type 2 is RGB, which allows 8 or 16 bits per channel.
             c[0] = Ihdr(4, 3, 4, 2);
             return BuildPng(c);
         },
         "bit depth 4 with colour type 2"},
        {"an unknown interlace method",
         [](auto c) {
             c[0] = Ihdr(4, 3, 8, 6, 2);
             return BuildPng(c);
         },
         "unknown interlace method"},
        {"a palette image without PLTE",
         [](auto c) {
             c[0] = Ihdr(4, 3, 8, 3);
             return BuildPng(c);
         },
         "without a PLTE chunk"},
        {"PLTE in a grey image",
         [&](auto c) {
             c[0] = Ihdr(4, 3, 8, 0);
             // The palette holds one complete colour, so its length is valid and the colour type
             // is what gets it refused.
             return with(c, 1, {"PLTE", {1, 2, 3}});
         },
         "a PLTE chunk in a grey image"},
        {"a palette of 4 bytes",
         [&](auto c) {
             c[0] = Ihdr(4, 3, 8, 3);
             // A palette entry takes 3 bytes, and 4 is not a multiple of that.
             return with(c, 1, {"PLTE", {1, 2, 3, 4}});
         },
         "1 to 256 colours"},
        {"image data too short to inflate to its size",
         [](auto c) {
             // 8192 is the largest side allowed, so the size itself passes. At 8 bit RGBA the rows
             // need 8192 · (1 + 32768) = 268443648 bytes, and deflate shrinks data by a factor of
             // about 1032 at most, far from enough for this small IDAT.
             c[0] = Ihdr(8192, 8192);
             return BuildPng(c);
         },
         "bytes of image data cannot hold a 8192 x 8192 image"},
        {"no IDAT",
         [](auto c) {
             return BuildPng({c[0], c[2]});
         },
         "no image data"},
        {"only empty IDATs",
         [](auto c) {
             // An empty IDAT is accepted beside one with data, but it does not count as image data
             // by itself.
             return BuildPng({c[0], {"IDAT", {}}, c[2]});
         },
         "no image data"},
        {"IDATs apart",
         [](auto c) {
             PngChunk second{"IDAT", {c[1].data.begin() + 5, c[1].data.end()}};
             c[1].data.resize(5);
             // Both halves are intact. The chunk between them is what breaks the rule.
             return BuildPng({c[0], c[1], {"tEXt", {'k', 0}}, second, c[2]});
         },
         "the IDAT chunks do not follow one another"},
        {"an unknown critical chunk",
         [&](auto c) {
             // A capital first letter marks a chunk as critical: a reader that does not know it
             // must refuse the file.
             return with(c, 1, {"ABCD", {}});
         },
         "an unknown critical chunk"},
        {"no IEND",
         [](auto c) {
             return BuildPng({c[0], c[1]});
         },
         "ends without an IEND chunk"},
        {"IEND with data",
         [](auto c) {
             c[2].data = {0};
             return BuildPng(c);
         },
         "IEND must be empty"},
        {"bytes after IEND",
         [](auto c) {
             auto f = BuildPng(c);
             f.push_back(0);
             return f;
         },
         "1 bytes follow the IEND chunk"},
    };
    for (const LayoutCase& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<uint8_t> file = k.file(RealChunks());
        std::string why;
        const auto layout = PngFile::Inspect(file.data(), file.size(), &why);
        if (!k.problem) {
            // The test has to stop here on a refusal, because the next lines read through layout.
            ASSERT_TRUE(layout) << why;
            EXPECT_EQ(layout->width, 4);
            EXPECT_EQ(layout->height, 3);
        } else {
            EXPECT_FALSE(layout);
            // Matching a fragment keeps the cases independent of the rest of the wording, yet
            // still shows that the intended rule refused the file.
            EXPECT_NE(why.find(k.problem), std::string::npos) << why;
        }
    }
}

// The expected result is the same file built without the empty chunks, compared byte by byte.
TEST(PngFileTest, EmptyDataChunksAreCountedAndCanBeLeftOut) {
    std::vector<PngChunk> c = RealChunks();
    const std::vector<uint8_t> plain = BuildPng(c);
    c.insert(c.begin() + 1, {"IDAT", {}});
    // The first insertion has moved the real IDAT to 2, so 3 puts this one between it and IEND.
    // There is now an empty chunk on either side of the data.
    c.insert(c.begin() + 3, {"IDAT", {}});
    const std::vector<uint8_t> padded = BuildPng(c);
    // The reason is optional: nullptr is passed for it here.
    const auto layout = PngFile::Inspect(padded.data(), padded.size(), nullptr);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->emptyDataChunks, 2);
    EXPECT_EQ(PngFile::WithoutEmptyDataChunks(padded.data(), padded.size()), plain);
}

}  // namespace
}  // namespace pd
