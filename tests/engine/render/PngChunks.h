#pragma once
// Builds PNG files chunk by chunk for tests, with CRCs from a plain bitwise
// reference (independent of the engine's table-driven one), and takes real
// PNG files apart into their chunks.

#include <cstdint>
#include <string>
#include <vector>

namespace pd::testing {

struct PngChunk {
    std::string type;  ///< four characters
    std::vector<uint8_t> data;
    bool badCrc = false;  ///< write a CRC that does not match
};

inline uint32_t ReferenceCrc32(const uint8_t* p, std::size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

inline void AppendBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

inline uint32_t ReadBigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

inline const std::vector<uint8_t>& PngSignature() {
    static const std::vector<uint8_t> s = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return s;
}

/// The signature followed by `chunks`.
inline std::vector<uint8_t> BuildPng(const std::vector<PngChunk>& chunks) {
    std::vector<uint8_t> out = PngSignature();
    for (const PngChunk& c : chunks) {
        AppendBigEndian(out, static_cast<uint32_t>(c.data.size()));
        const std::size_t typeAt = out.size();
        out.insert(out.end(), c.type.begin(), c.type.end());
        out.insert(out.end(), c.data.begin(), c.data.end());
        uint32_t crc = ReferenceCrc32(out.data() + typeAt, out.size() - typeAt);
        AppendBigEndian(out, c.badCrc ? crc ^ 1u : crc);
    }
    return out;
}

/// The chunks of a well-formed PNG file.
inline std::vector<PngChunk> SplitPng(const std::vector<uint8_t>& file) {
    std::vector<PngChunk> chunks;
    for (std::size_t pos = PngSignature().size(); pos + 12 <= file.size();) {
        const uint32_t length = ReadBigEndian(&file[pos]);
        PngChunk c;
        c.type.assign(file.begin() + static_cast<long>(pos) + 4, file.begin() + static_cast<long>(pos) + 8);
        c.data.assign(file.begin() + static_cast<long>(pos) + 8, file.begin() + static_cast<long>(pos + 8 + length));
        chunks.push_back(std::move(c));
        pos += 12 + length;
    }
    return chunks;
}

/// An IHDR chunk.
inline PngChunk Ihdr(uint32_t width, uint32_t height, uint8_t bitDepth = 8, uint8_t colorType = 6,
                     uint8_t interlace = 0) {
    PngChunk c{"IHDR", {}};
    AppendBigEndian(c.data, width);
    AppendBigEndian(c.data, height);
    c.data.insert(c.data.end(), {bitDepth, colorType, 0, 0, interlace});
    return c;
}

}  // namespace pd::testing
