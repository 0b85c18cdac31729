/*
 * Copies the frame into a temporary texture, lets the texture encode itself as PNG, and writes the
 * bytes to disk in one go.
 */
#include "apps/paintduel/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace pd {

bool WritePngFile(const std::string& path, int width, int height, const uint8_t* rgbaBottomUp, std::string* error) {
    Texture2D frame(width, height);
    frame.SetName(path);
    // The caller's buffer must hold at least byteSize() bytes for this width and height; nothing
    // here can check it.
    std::memcpy(frame.data(), rgbaBottomUp, frame.byteSize());
    const std::vector<uint8_t> png = frame.EncodeToPNG();
    if (png.empty()) {
        if (error) *error = path + ": the frame could not be encoded";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing flushes the stdio buffer, so a full disk may show only here. The file is closed even
    // when the write fell short.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        if (error) *error = path + ": the file could not be written completely";
        // A truncated PNG is removed, so a file left at the path is a complete one.
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace pd
