#pragma once
// The CPU-side pixel store shared by every texture kind.
//
// Pixels are RGBA8 with straight alpha, stored row-major with row 0 at the
// bottom (the GL convention), so pixel (x, y) is at data()[4 * (y * width + x)].
//
// Change tracking: every change widens the dirty rectangle and increments
// version(). SetPixel() and the texture's own operations do this; code that
// writes through data() must call MarkDirty() with the rectangle it wrote.
// The GL backend uploads dirtyRect() and then calls ClearDirty(). Nothing
// here is thread-safe (the engine is single-threaded).
//
// Deferred pixels: a texture kind may leave its store unallocated until the
// pixels are first needed (Texture2D keeps a PNG file's bytes and decodes
// them then). Size, name and change tracking are known from the start; the
// first call of data(), GetPixel(), SetPixel() or any other pixel access
// produces the pixels, also through a const texture.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Color32.h"
#include "engine/render/RectInt.h"

namespace pd {

class Texture {
public:
    /// How GetPixelBilinear() treats coordinates outside [0, 1].
    enum class WrapMode { Clamp, Repeat };

    virtual ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    /// Shown by traces and logs. Empty by default.
    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    int width() const { return _width; }
    int height() const { return _height; }

    /// Bilinear sampling wrap mode; Clamp by default.
    WrapMode wrapMode = WrapMode::Clamp;

    /// 4 × width × height bytes, bottom row first. See the change tracking
    /// note. Produces deferred pixels first.
    uint8_t* data() {
        EnsurePixels();
        return reinterpret_cast<uint8_t*>(_pixels.data());
    }
    const uint8_t* data() const {
        EnsurePixels();
        return reinterpret_cast<const uint8_t*>(_pixels.data());
    }
    /// 4 × width × height, whether or not the pixels exist yet.
    std::size_t byteSize() const { return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4; }
    /// False while the pixels are deferred (see above).
    bool hasPixels() const { return !_pixelsDeferred; }

    /// Coordinates are clamped into the texture; an empty texture gives Clear.
    Color32 GetPixel(int x, int y) const;
    /// Outside the texture: ignored. Marks the pixel dirty.
    void SetPixel(int x, int y, Color32 c);
    /// Fills every pixel; marks the whole texture dirty.
    void Fill(Color32 c);
    /// Bilinear sample at normalised coordinates (0, 0) = bottom-left corner,
    /// (1, 1) = top-right, pixel centres at ((i + 0.5) / width, (j + 0.5) / height).
    /// Outside [0, 1] the wrap mode applies.
    Color GetPixelBilinear(float u, float v) const;

    /// Records that `r` (clipped to the texture) changed; increments version().
    void MarkDirty(const RectInt& r);
    /// The union of every rectangle changed since the last ClearDirty();
    /// {0, 0, 0, 0} when clean.
    RectInt dirtyRect() const { return _dirty; }
    void ClearDirty() { _dirty = {}; }
    /// Starts at 0; increments on every change of the pixels.
    uint64_t version() const { return _version; }

protected:
    /// Sizes below 0 are treated as 0.
    Texture(int width, int height, Color32 fill);
    /// A width × height texture whose pixels come from ProducePixels() on
    /// first access. Sizes below 0 are treated as 0.
    struct DeferredPixels {};
    Texture(int width, int height, DeferredPixels);

    /// Fills `out` (byteSize() bytes, bottom row first, transparent black
    /// until written) for a texture made with DeferredPixels; called once,
    /// on the first pixel access. The default leaves it as it is.
    virtual void ProducePixels(uint8_t* out) const;

    /// Copies the overlap of `srcRect` of a bottom-up RGBA8 buffer
    /// (`srcWidth` × `srcHeight`) to (dstX, dstY); false when nothing overlaps.
    bool CopyFrom(const uint8_t* src, int srcWidth, int srcHeight, RectInt srcRect, int dstX, int dstY);

private:
    void EnsurePixels() const {
        if (_pixelsDeferred) [[unlikely]]
            MakeDeferredPixels();
    }
    void MakeDeferredPixels() const;

    std::string _name;
    int _width = 0, _height = 0;
    // One RGBA8 pixel per element, in memory order r, g, b, a: the store is
    // filled a pixel at a time and read a byte at a time through data().
    mutable std::vector<uint32_t> _pixels;
    mutable bool _pixelsDeferred = false;
    RectInt _dirty{};
    uint64_t _version = 0;
};

}  // namespace pd
