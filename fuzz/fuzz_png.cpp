// Fuzz target: PNG files loaded as textures. The input is a file's bytes,
// tried twice: as it is, and with the CRC of every chunk the walk can find
// set right, so mutations get past the checksums to the chunk rules and the
// decoder. A file the check refuses gives nullptr and one message naming
// it; a file it accepts has its header's size at once and, on the first
// pixel access, either decodes or logs one error naming it and shows the
// fallback colour. Nothing may crash or trip a sanitizer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/render/Crc32.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzSupport.h"

namespace pd::fuzz {
namespace {

uint32_t BigEndian(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

// The bytes with every reachable chunk's CRC recomputed.
std::vector<uint8_t> WithCrcsRepaired(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out(data, data + size);
    for (size_t pos = 8; size >= 12 && pos <= size - 12;) {
        const uint32_t length = BigEndian(&out[pos]);
        if (length > size - 12 - pos) break;
        const uint32_t crc = Crc32(&out[pos + 4], length + 4);
        for (int i = 0; i < 4; ++i) out[pos + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
    return out;
}

void LoadOne(const std::vector<uint8_t>& bytes) {
    const std::string name = "fuzz.png";
    CaptureLogSink log;
    ScopedLogSink capture(log);
    std::string error;
    const auto tex = Texture2D::LoadFromMemory(bytes.data(), bytes.size(), name, &error);
    PD_FUZZ_CHECK(log.entries.empty(), "loading with an error slot logs");
    if (!tex) {
        PD_FUZZ_CHECK(error.rfind(name + ": ", 0) == 0, "a refusal does not name the file");
        return;
    }
    const auto layout = PngFile::Inspect(bytes.data(), bytes.size(), nullptr);
    PD_FUZZ_CHECK(layout && layout->width == tex->width() && layout->height == tex->height(),
                  "the texture's size is not its header's");
    PD_FUZZ_CHECK(!tex->hasPixels(), "a loaded texture decoded before its pixels were asked for");
    const Color32 corner = tex->GetPixel(0, 0);
    const Color32 far = tex->GetPixel(tex->width() - 1, tex->height() - 1);
    PD_FUZZ_CHECK(log.entries.size() <= 1, "a decode logs more than once");
    if (!log.entries.empty()) {
        PD_FUZZ_CHECK(log.Count(LogLevel::Error, name + ": not a readable image (") == 1,
                      "a failed decode does not name the file");
        PD_FUZZ_CHECK(corner == Texture2D::kUndecodableColor && far == Texture2D::kUndecodableColor,
                      "a texture that failed to decode does not show the fallback colour");
    }
    tex->data();
    PD_FUZZ_CHECK(log.entries.size() <= 1, "the pixels were decoded twice");
}

}  // namespace
}  // namespace pd::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd::fuzz;
    LoadOne(std::vector<uint8_t>(data, data + size));
    LoadOne(WithCrcsRepaired(data, size));
    return 0;
}
