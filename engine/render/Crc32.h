#pragma once
// The CRC-32 of PNG chunks and zip files (polynomial 0xEDB88320, reflected,
// initial value and final xor 0xFFFFFFFF). Native builds take libdeflate's,
// which folds sixteen bytes a step with carry-less multiplication where the
// processor has it (the content's PNG files are checked at every start);
// the web build the table version, eight bytes a step.

#include <cstddef>
#include <cstdint>

namespace pd {

/// The CRC of `size` bytes; `Crc32(b, n)` = `Crc32Update(0, b, n)`, and
/// `Crc32Update(Crc32(a, n), b, m)` is the CRC of a followed by b.
uint32_t Crc32Update(uint32_t crc, const uint8_t* bytes, std::size_t size);
inline uint32_t Crc32(const uint8_t* bytes, std::size_t size) { return Crc32Update(0, bytes, size); }

/// The table version, the same results as Crc32Update.
uint32_t Crc32UpdateBySlices(uint32_t crc, const uint8_t* bytes, std::size_t size);

}  // namespace pd
