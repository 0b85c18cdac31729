#pragma once
// The chunk layout of a PNG file, checked without decoding the image, so a
// broken file is refused before any decoder sees it and a texture's size is
// known before its pixels are.
//
// Inspect() accepts a file when:
//   - it starts with the PNG signature;
//   - every chunk lies inside the file (length at most 2^31 − 1), has a
//     type of four ASCII letters and a matching CRC;
//   - the first chunk is IHDR (13 bytes) with a width and height of 1 to
//     kMaxSide, a valid bit depth for its colour type, compression and
//     filter method 0 and interlace method 0 or 1;
//   - IHDR comes once; a palette image has one PLTE (3 to 768 bytes, a
//     multiple of 3) before its image data, a grey image none;
//   - the IDAT chunks follow one another and hold at least one byte in all,
//     and enough to inflate to the image's rows (deflate expands at most
//     about 1032 to 1), so a small file cannot make the decoder allocate
//     for a huge image;
//     IDAT chunks of length 0 are allowed (some encoders write them) and
//     counted, so a caller can leave them out before decoding;
//   - no other critical chunk (first letter upper case) appears;
//   - the file ends with IEND (length 0) and nothing follows it.
// It does not inflate the image data: a well-formed file whose compressed
// stream is broken is only found when it is decoded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pd {

class PngFile {
public:
    /// Largest accepted width and height, in pixels.
    static constexpr int kMaxSide = 8192;

    struct Layout {
        int width = 0, height = 0;
        int bitDepth = 0, colorType = 0, interlace = 0;
        int emptyDataChunks = 0;  ///< IDAT chunks of length 0
    };

    /// The layout of the file in `bytes`; nullopt with `*why` (may be null)
    /// set to the first problem, e.g. "chunk 2 (IDAT) at byte 45: its CRC
    /// does not match".
    static std::optional<Layout> Inspect(const uint8_t* bytes, std::size_t size, std::string* why);

    /// A copy of a file that Inspect() accepted, without its IDAT chunks of
    /// length 0.
    static std::vector<uint8_t> WithoutEmptyDataChunks(const uint8_t* bytes, std::size_t size);
};

}  // namespace pd
