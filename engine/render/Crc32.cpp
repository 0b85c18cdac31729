/*
 * Computes a CRC-32 that can be continued over several blocks: start with 0 and pass each result
 * to the next call. Crc32Update uses libdeflate where it is built in and the table loop otherwise.
 */
#include "engine/render/Crc32.h"

#include <array>

#if PD_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace pd {

namespace {
// Slicing by eight: table[k][b] is the CRC of byte b followed by k zero bytes.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables t{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t c = b;
        // Bits are taken lowest first, so the polynomial is in its reflected form.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][b] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (uint32_t b = 0; b < 256; ++b) t[k][b] = (t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF];
    return t;
}
constexpr Tables kTables = MakeTables();

// Assembling single bytes works for any alignment and host byte order.
uint32_t LoadLittleEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

uint32_t Crc32UpdateBySlices(uint32_t crc, const uint8_t* p, std::size_t size) {
    uint32_t c = ~crc;
    for (; size >= 8; size -= 8, p += 8) {
        const uint32_t lo = LoadLittleEndian(p) ^ c, hi = LoadLittleEndian(p + 4);
        // The first byte has seven bytes after it in the block, hence table 7; the last has none,
        // hence table 0.
        c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
            kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^ kTables[2][(hi >> 8) & 0xFF] ^
            kTables[1][(hi >> 16) & 0xFF] ^ kTables[0][hi >> 24];
    }
    for (; size > 0; --size, ++p) c = kTables[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t Crc32Update(uint32_t crc, const uint8_t* p, std::size_t size) {
#if PD_HAVE_LIBDEFLATE
    // libdeflate returns its start value for a null buffer, so an empty block must keep `crc`
    // here.
    return size == 0 ? crc : libdeflate_crc32(crc, p, size);
#else
    return Crc32UpdateBySlices(crc, p, size);
#endif
}

}  // namespace pd
