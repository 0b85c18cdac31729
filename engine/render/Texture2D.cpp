/*
 * Turns PNG bytes into textures and back, and copies pixels out of other textures, the active
 * render target or the screen. The loaders end in FromPng(), which checks the layout and keeps the
 * encoded bytes; ProducePixels() decodes them on the first pixel access, so damaged image data
 * shows up then and not at load time. Load failures pass through Fail(). Screen reads need a
 * reader set through SetScreenReader() beforehand and share one buffer, and both kinds of read end
 * in CopyFrom(), which marks the written area dirty.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cassert>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"

namespace pd {

namespace {
Texture2D::ScreenReader& ScreenReaderSlot() {
    static Texture2D::ScreenReader reader;
    return reader;
}

// Kept between calls so repeated screen reads can reuse the memory; its contents last only until
// the next read.
std::vector<uint8_t>& ScreenBuffer() {
    static std::vector<uint8_t> buffer;
    return buffer;
}

// Reports to *error or to the log, not both, and returns null so a loader can return the result
// directly.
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

Texture2D::Texture2D(int width, int height, std::shared_ptr<const EncodedFile> file)
    : Texture(width, height, DeferredPixels{}), _file(std::move(file)) {}

namespace {
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = "cannot open the file";
        return false;
    }
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        ok = std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    if (!ok) why = "cannot read the file";
    return ok;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromPng(std::vector<uint8_t> bytes, const std::string& name, std::string* error) {
    if (bytes.empty()) return Fail(name + ": the image is empty", error);
    // stb_image takes the length as an int, so a longer file would not survive the cast in
    // ProducePixels().
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail(name + ": the image is too large", error);
    std::string why;
    const std::optional<PngFile::Layout> layout = PngFile::Inspect(bytes.data(), bytes.size(), &why);
    if (!layout) return Fail(name + ": not a readable image (" + why + ")", error);
    // The decoder mishandles IDAT chunks of length 0; it never sees them.
    if (layout->emptyDataChunks > 0) bytes = PngFile::WithoutEmptyDataChunks(bytes.data(), bytes.size());
    auto file = std::make_shared<const EncodedFile>(EncodedFile{std::move(bytes), name});
    std::shared_ptr<Texture2D> tex(new Texture2D(layout->width, layout->height, std::move(file)));
    tex->SetName(name);
    // Nothing is decoded here, yet the whole area counts as changed, so the first upload covers
    // all of it.
    tex->MarkDirty({0, 0, layout->width, layout->height});
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(path, bytes, why)) return Fail(path + ": " + why, error);
    return FromPng(std::move(bytes), path, error);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const uint8_t* bytes, std::size_t size, const std::string& name,
                                                     std::string* error) {
    if (!bytes || size == 0) return Fail(name + ": the image is empty", error);
    // The bytes are copied, so the caller's buffer may go away before the deferred decode.
    return FromPng(std::vector<uint8_t>(bytes, bytes + size), name, error);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromBytes(std::vector<uint8_t> bytes, const std::string& name,
                                                    std::string* error) {
    return FromPng(std::move(bytes), name, error);
}

// Taking _file into a local lets go of the encoded bytes on return, on the failure paths too; they
// are freed unless another owner holds them.
void Texture2D::ProducePixels(uint8_t* out) const {
    // Decoded once: the file's bytes are not needed afterwards.
    const std::shared_ptr<const EncodedFile> file = std::move(_file);
    const int w = width(), h = height();
    // A failed decode cannot be reported to whoever asked for a pixel, so the texture keeps its
    // size and every pixel gets kUndecodableColor.
    auto fallback = [&](const std::string& problem) {
        Log::Error((file ? file->source : name()) + ": not a readable image (" + problem + "); it shows magenta");
        for (std::size_t i = 0; i < byteSize(); i += 4) std::memcpy(out + i, &kUndecodableColor, 4);
    };
    if (!file) return fallback("there is no file to decode");
    int fw = 0, fh = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, matching the store's four bytes per
    // pixel; channels receives the file's own count and is not used.
    stbi_uc* pixels =
        stbi_load_from_memory(file->bytes.data(), static_cast<int>(file->bytes.size()), &fw, &fh, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        return fallback(std::string("the image data does not decode: ") + (why ? why : "unknown problem"));
    }
    // The copy below takes w × h from the header as the size of both buffers, so a smaller decoded
    // image would be read past its end.
    if (fw != w || fh != h) {
        stbi_image_free(pixels);
        return fallback("the decoded size differs from the header's");
    }
    // Image files store the top row first; textures keep the bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // With h = 3, file row 0 goes to row 2 and file row 2 to row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(out + static_cast<std::size_t>(h - 1 - y) * rowBytes,
                    pixels + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    stbi_image_free(pixels);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    if (width() == 0 || height() == 0) return out;
    const std::size_t rowBytes = static_cast<std::size_t>(width()) * 4;
    // PNG wants the top row first, so the rows are reversed into a copy and the texture itself
    // stays as it is.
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
    // Clipping comes before the read so the reader is not asked for pixels off the screen. For
    // srcRect.x = -10, r.x is 0 and the copy below shifts the destination right by 10.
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

// Replaces the earlier reader; with an empty one hasScreenReader() is false and screen reads fail
// with a warning.
void Texture2D::SetScreenReader(ScreenReader reader) { ScreenReaderSlot() = std::move(reader); }

bool Texture2D::hasScreenReader() { return static_cast<bool>(ScreenReaderSlot()); }

}  // namespace pd
