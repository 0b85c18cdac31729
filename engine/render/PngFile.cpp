/*
 * Walks a PNG's chunks in file order, checking each one's bounds, CRC and place in the sequence,
 * and gathers the image's layout from the header. Pixel data is never decompressed; its total
 * length is only compared with what the image's rows need. Inspect() gives a layout only on
 * reaching a valid IEND that ends the file, and otherwise a reason for refusing.
 * WithoutEmptyDataChunks() copies the file minus its empty IDAT chunks and does not repeat those
 * checks, so it must be given bytes that Inspect() has accepted.
 */
#include "engine/render/PngFile.h"

#include <cstring>
#include <string_view>

#include "engine/render/Crc32.h"

namespace pd {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;

// PNG stores its integers high byte first, so 00 00 01 02 reads as 258. The caller makes sure that
// four bytes are there.
uint32_t BigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

// Samples per pixel. Grey (0) and palette (3) images both take the default, since a palette pixel
// is a single index.
int Channels(int colorType) {
    switch (colorType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// Deflate cannot expand data by more than about 1032 to 1 (a 258-byte match
// in two bits), so shorter image data cannot hold the image's rows.
constexpr uint64_t kMaxDeflateRatio = 1032;

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool ValidBitDepth(int colorType, int depth) {
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// A view of one chunk: `data` points into the caller's bytes. The fifth character of `type` is a
// terminator, so the type can be used as a C string.
struct Chunk {
    std::size_t offset;  // of its length field
    uint32_t length;
    char type[5];
    const uint8_t* data;
};

// Lets each failed check return in one statement; `why` may be null when the caller needs no
// reason.
std::optional<PngFile::Layout> Refuse(std::string* why, std::string problem) {
    if (why) *why = std::move(problem);
    return std::nullopt;
}
}  // namespace

std::optional<PngFile::Layout> PngFile::Inspect(const uint8_t* bytes, std::size_t size, std::string* why) {
    if (!bytes || size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return Refuse(why, "not a PNG file (no PNG signature)");

    Layout layout;
    bool seenHeader = false, seenPalette = false, seenData = false, dataEnded = false;
    uint64_t dataBytes = 0;
    std::size_t pos = sizeof kSignature;
    // At the top of each turn pos is at a chunk boundary and never above size, so size - pos
    // cannot wrap. The loop ends only through a return.
    for (int index = 0;; ++index) {
        auto at = [&] { return "chunk " + std::to_string(index) + " at byte " + std::to_string(pos); };
        if (pos == size) return Refuse(why, "the file ends without an IEND chunk");
        if (size - pos < kChunkOverhead) return Refuse(why, at() + ": the file ends inside the chunk");
        Chunk c{pos, BigEndian(bytes + pos), {}, bytes + pos + 8};
        std::memcpy(c.type, bytes + pos + 4, 4);
        c.type[4] = '\0';
        for (int i = 0; i < 4; ++i)
            if (!IsLetter(static_cast<uint8_t>(c.type[i])))
                return Refuse(why, at() + ": the chunk type is not four letters");
        // Uses c.offset rather than pos, which has already moved to the next chunk when the later
        // checks report a problem.
        auto named = [&] {
            return "chunk " + std::to_string(index) + " (" + c.type + ") at byte " + std::to_string(c.offset);
        };
        if (c.length > kMaxChunkLength)
            return Refuse(why, named() + ": its length " + std::to_string(c.length) + " is above 2^31 - 1");
        // Subtracting from what is left avoids an overflowing sum. With 20 bytes left, 12 are
        // overhead and the length may be at most 8.
        if (c.length > size - pos - kChunkOverhead)
            return Refuse(why, named() + ": its " + std::to_string(c.length) + " bytes run past the end of the file");
        // The CRC covers the type and the data but not the length field, hence the start at pos +
        // 4. The limit on the length above keeps c.length + 4 from wrapping in 32 bits.
        if (Crc32(bytes + pos + 4, c.length + 4) != BigEndian(c.data + c.length))
            return Refuse(why, named() + ": its CRC does not match");
        pos += kChunkOverhead + c.length;

        const std::string_view type = c.type;
        if (index == 0 && type != "IHDR") return Refuse(why, named() + ": the first chunk must be IHDR");
        // Any other chunk after the first IDAT closes the run, so IDAT, tEXt, IDAT is refused at
        // the second IDAT.
        if (seenData && type != "IDAT") dataEnded = true;
        if (type == "IHDR") {
            if (seenHeader) return Refuse(why, named() + ": a second IHDR chunk");
            seenHeader = true;
            if (c.length != 13)
                return Refuse(why, named() + ": IHDR must hold 13 bytes, holds " + std::to_string(c.length));
            const uint32_t w = BigEndian(c.data), h = BigEndian(c.data + 4);
            // Compared while still unsigned, so a huge side cannot turn negative in the casts to
            // int below.
            if (w < 1 || h < 1 || w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide))
                return Refuse(why, named() + ": the image is " + std::to_string(w) + " x " + std::to_string(h) +
                                       " pixels; each side must be 1 to " + std::to_string(kMaxSide));
            layout.width = static_cast<int>(w);
            layout.height = static_cast<int>(h);
            layout.bitDepth = c.data[8];
            layout.colorType = c.data[9];
            layout.interlace = c.data[12];
            if (!ValidBitDepth(layout.colorType, layout.bitDepth))
                return Refuse(why, named() + ": bit depth " + std::to_string(layout.bitDepth) + " with colour type " +
                                       std::to_string(layout.colorType) + " is not a PNG format");
            if (c.data[10] != 0 || c.data[11] != 0)
                return Refuse(why, named() + ": unknown compression or filter method");
            if (layout.interlace > 1) return Refuse(why, named() + ": unknown interlace method");
        } else if (type == "PLTE") {
            if (seenPalette) return Refuse(why, named() + ": a second PLTE chunk");
            if (seenData) return Refuse(why, named() + ": PLTE after the image data");
            // The colour type is known here because the first chunk had to be IHDR. Truecolour
            // images (2 and 6) may carry a palette, but only type 3 requires one.
            if (layout.colorType == 0 || layout.colorType == 4)
                return Refuse(why, named() + ": a PLTE chunk in a grey image");
            if (c.length == 0 || c.length > 768 || c.length % 3 != 0)
                return Refuse(why, named() + ": a palette must hold 1 to 256 colours of 3 bytes");
            seenPalette = true;
        } else if (type == "IDAT") {
            if (dataEnded) return Refuse(why, named() + ": the IDAT chunks do not follow one another");
            if (layout.colorType == 3 && !seenPalette)
                return Refuse(why, named() + ": a palette image without a PLTE chunk before its data");
            // An empty IDAT also counts as the start of the data for the order checks, though it
            // adds nothing to dataBytes.
            seenData = true;
            dataBytes += c.length;
            if (c.length == 0) ++layout.emptyDataChunks;
        } else if (type == "IEND") {
            if (c.length != 0) return Refuse(why, named() + ": IEND must be empty");
            if (dataBytes == 0) return Refuse(why, "the file holds no image data (no IDAT bytes)");
            // Each row: a filter byte and its pixels (interlaced images need more).
            const uint64_t rowBytes =
                1 + (static_cast<uint64_t>(layout.width) * Channels(layout.colorType) * layout.bitDepth + 7) / 8;
            const uint64_t rawBytes = rowBytes * static_cast<uint64_t>(layout.height);
            // A 1-bit grey image 10 pixels wide has rows of 1 + 2 = 3 bytes. At height 10000 that
            // is 30000 bytes, so 29 bytes of data (at most 29928) are refused and 30 pass.
            if (dataBytes * kMaxDeflateRatio < rawBytes)
                return Refuse(why, std::to_string(dataBytes) + " bytes of image data cannot hold a " +
                                       std::to_string(layout.width) + " x " + std::to_string(layout.height) + " image");
            if (pos != size)
                return Refuse(why, std::to_string(size - pos) + " bytes follow the IEND chunk at byte " +
                                       std::to_string(c.offset));
            // The only successful exit.
            return layout;
        } else if (c.type[0] >= 'A' && c.type[0] <= 'Z') {
            // A capital first letter marks a chunk that a decoder must understand. Unknown chunks
            // with a small first letter, such as tEXt, are optional and skipped.
            return Refuse(why, named() + ": an unknown critical chunk");
        }
    }
}

// The remaining chunks are copied whole, and since each CRC covers just its own chunk, none has to
// be recomputed.
std::vector<uint8_t> PngFile::WithoutEmptyDataChunks(const uint8_t* bytes, std::size_t size) {
    std::vector<uint8_t> out(bytes, bytes + sizeof kSignature);
    out.reserve(size);
    std::size_t pos = sizeof kSignature;
    while (size - pos >= kChunkOverhead) {
        const uint32_t length = BigEndian(bytes + pos);
        const std::size_t end = pos + kChunkOverhead + length;
        // The type is compared as well as the length because IEND is also empty and has to stay.
        if (!(length == 0 && std::memcmp(bytes + pos + 4, "IDAT", 4) == 0))
            out.insert(out.end(), bytes + pos, bytes + end);
        pos = end;
    }
    return out;
}

}  // namespace pd
