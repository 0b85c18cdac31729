#pragma once
// A texture the game creates, loads from a PNG file or reads back from a
// render target, and can encode as PNG.
//
// A loaded texture keeps the file's bytes and decodes them the first time
// its pixels are needed (Texture's deferred pixels): loading costs a check
// of the file's chunk layout (PngFile::Inspect), not a decode, and a
// texture that is never drawn or read never holds its pixels.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace pd {

class Texture2D : public Texture {
public:
    /// A width × height texture filled with `fill` (opaque white by default).
    /// Sizes below 0 are a programmer error (asserted; treated as 0).
    Texture2D(int width, int height, Color32 fill = Color32::White());

    /// Loads a PNG file (any bit depth and colour type, converted to RGBA8),
    /// checked at once and decoded on first pixel access. The texture is
    /// named after `path`. A file that cannot be read or fails the check
    /// gives nullptr and sets `*error` to "<path>: <problem>"; with a null
    /// `error` the problem is logged as a warning instead.
    ///
    /// A file that passes the check but whose compressed image data is
    /// broken is found when it is decoded: the error "<path>: not a
    /// readable image (…)" is logged once and the texture shows
    /// kUndecodableColor.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error);
    /// The same from PNG bytes in memory (copied); `name` names the texture
    /// and the source in error messages.
    static std::shared_ptr<Texture2D> LoadFromMemory(const uint8_t* bytes, std::size_t size, const std::string& name,
                                                     std::string* error);
    /// The same from a file's bytes, taken over without a copy.
    static std::shared_ptr<Texture2D> LoadFromBytes(std::vector<uint8_t> bytes, const std::string& name,
                                                    std::string* error);

    /// What a loaded texture shows when its file cannot be decoded: opaque magenta.
    static constexpr Color32 kUndecodableColor{255, 0, 255, 255};

    /// PNG file bytes (RGBA, rows top-down as image files store them).
    /// Empty for an empty texture.
    std::vector<uint8_t> EncodeToPNG() const;

    /// Copies `srcRect` of `source` to (dstX, dstY) of this texture. Parts
    /// falling outside either texture are skipped. Returns false (and logs a
    /// warning) when nothing overlaps.
    bool ReadPixels(const Texture& source, RectInt srcRect, int dstX, int dstY);
    /// Reads `srcRect` of the active read target (RenderTexture::active()),
    /// or of the screen through the screen reader when no target is active,
    /// to (dstX, dstY). False (with a warning) when there is nothing to read.
    bool ReadPixels(RectInt srcRect, int dstX = 0, int dstY = 0);

    /// The screen capture hook used when no render target is active: fills
    /// `out` with `rect`'s pixels (RGBA8, bottom row first, 4 × width × height
    /// bytes; `rect` lies inside the screen) and returns whether it could.
    /// Installed by the GL backend; none headless. Pass {} to remove it.
    using ScreenReader = std::function<bool(RectInt rect, uint8_t* out)>;
    static void SetScreenReader(ScreenReader reader);
    static bool hasScreenReader();

protected:
    void ProducePixels(uint8_t* out) const override;

private:
    /// The PNG file of a loaded texture, kept until its pixels are decoded.
    struct EncodedFile {
        std::vector<uint8_t> bytes;
        std::string source;  ///< the path or name it was loaded from, for messages
    };
    Texture2D(int width, int height, std::shared_ptr<const EncodedFile> file);
    /// Checks `bytes` (PngFile::Inspect) and makes a texture that decodes them later.
    static std::shared_ptr<Texture2D> FromPng(std::vector<uint8_t> bytes, const std::string& name, std::string* error);

    // Shared by copies made before the decode; released by it.
    mutable std::shared_ptr<const EncodedFile> _file;
};

}  // namespace pd
