#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cassert>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderTexture.h"

namespace pd {

namespace {
Texture2D::ScreenReader& ScreenReaderSlot() {
    static Texture2D::ScreenReader reader;
    return reader;
}

std::vector<uint8_t>& ScreenBuffer() {
    static std::vector<uint8_t> buffer;
    return buffer;
}

std::shared_ptr<Texture2D> Fail(const std::string& message, std::string* error) {
    if (error)
        *error = message;
    else
        Log::Warning(message);
    return nullptr;
}
}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill) : Texture(width, height, fill) {
    assert(width >= 0 && height >= 0 && "pd::Texture2D::Texture2D(): negative size");
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path + ": cannot open the file", error);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail(path + ": cannot read the file", error);
    return LoadFromMemory(bytes.data(), bytes.size(), path, error);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const uint8_t* bytes, std::size_t size, const std::string& name,
                                                     std::string* error) {
    if (size == 0) return Fail(name + ": the image is empty", error);
    if (size > static_cast<std::size_t>(INT_MAX)) return Fail(name + ": the image is too large", error);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        return Fail(name + ": not a readable image (" + (why ? why : "unknown problem") + ")", error);
    }
    auto tex = std::make_shared<Texture2D>(w, h, Color32::Clear());
    tex->SetName(name);
    // Image files store the top row first; textures keep the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(tex->data() + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    pixels + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    stbi_image_free(pixels);
    tex->MarkDirty({0, 0, w, h});
    return tex;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    if (width() == 0 || height() == 0) return out;
    const std::size_t rowBytes = static_cast<std::size_t>(width()) * 4;
    std::vector<uint8_t> topDown(byteSize());
    for (int y = 0; y < height(); ++y)
        std::memcpy(topDown.data() + static_cast<std::size_t>(height() - 1 - y) * rowBytes,
                    data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    auto append = [](void* context, void* chunk, int size) {
        auto* dst = static_cast<std::vector<uint8_t>*>(context);
        const auto* p = static_cast<const uint8_t*>(chunk);
        dst->insert(dst->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(append, &out, width(), height(), 4, topDown.data(), static_cast<int>(rowBytes))) {
        Log::Warning("Texture2D::EncodeToPNG(): encoding \"" + name() + "\" failed");
        out.clear();
    }
    return out;
}

bool Texture2D::ReadPixels(const Texture& source, RectInt srcRect, int dstX, int dstY) {
    if (CopyFrom(source.data(), source.width(), source.height(), srcRect, dstX, dstY)) return true;
    Log::Warning("Texture2D::ReadPixels(): the rectangle lies outside \"" + source.name() + "\" or \"" + name() + "\"");
    return false;
}

bool Texture2D::ReadPixels(RectInt srcRect, int dstX, int dstY) {
    if (RenderTexture* target = RenderTexture::active()) return ReadPixels(*target, srcRect, dstX, dstY);

    ScreenReader& reader = ScreenReaderSlot();
    if (!reader) {
        Log::Warning("Texture2D::ReadPixels(): no render target is active and there is no screen to read");
        return false;
    }
    const RectInt screen{0, 0, Screen::width(), Screen::height()};
    const RectInt r = RectInt::Intersect(srcRect, screen);
    if (r.empty()) {
        Log::Warning("Texture2D::ReadPixels(): the rectangle lies outside the screen");
        return false;
    }
    std::vector<uint8_t>& buffer = ScreenBuffer();
    buffer.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
    if (!reader(r, buffer.data())) {
        Log::Warning("Texture2D::ReadPixels(): the screen could not be read");
        return false;
    }
    // The buffer holds exactly r; keep the caller's offset of r inside srcRect.
    if (CopyFrom(buffer.data(), r.width, r.height, {0, 0, r.width, r.height}, dstX + (r.x - srcRect.x),
                 dstY + (r.y - srcRect.y)))
        return true;
    Log::Warning("Texture2D::ReadPixels(): the rectangle lies outside \"" + name() + "\"");
    return false;
}

void Texture2D::SetScreenReader(ScreenReader reader) { ScreenReaderSlot() = std::move(reader); }

bool Texture2D::hasScreenReader() { return static_cast<bool>(ScreenReaderSlot()); }

}  // namespace pd
