#pragma once
// Writes a frame read back from GL (RGBA8, bottom row first) as a PNG file.

#include <cstdint>
#include <string>

namespace pd {

/// False with `*error` = "<path>: <problem>" when the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgbaBottomUp, std::string* error);

}  // namespace pd
