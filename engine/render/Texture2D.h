#pragma once
// A texture the game creates, loads from an image file or reads back from a
// render target, and can encode as PNG.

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

    /// Loads a PNG, JPEG, BMP or TGA file (any channel count, converted to
    /// RGBA8). The texture is named after `path`. On failure returns nullptr
    /// and sets `*error` to "<path>: <problem>"; with a null `error` the
    /// problem is logged as a warning instead.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error);
    /// The same from an encoded image in memory; `name` names the texture and
    /// the source in error messages.
    static std::shared_ptr<Texture2D> LoadFromMemory(const uint8_t* bytes, std::size_t size, const std::string& name,
                                                     std::string* error);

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
};

}  // namespace pd
