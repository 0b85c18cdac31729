/*
 * Stores the pixels, samples and copies them, and records what changed. Access goes through data()
 * or EnsurePixels(), which make a deferred store exist before it is read or written; Fill() skips
 * that because it replaces every pixel. SetPixel(), Fill() and CopyFrom() end in MarkDirty(),
 * which widens the dirty area and raises the version together, so the two stay in step. CopyFrom()
 * clips against both buffers and orders its rows so that it also works within one texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pd {

namespace {
uint32_t Packed(Color32 c) {
    uint32_t v;
    static_assert(sizeof v == sizeof c);
    // Copying the bytes keeps r, g, b, a in memory order whatever the machine's byte order, which
    // data() relies on.
    std::memcpy(&v, &c, sizeof v);
    return v;
}
// Each side is clamped before the cast: -3 would otherwise turn into a huge unsigned count.
std::size_t PixelCount(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
}
}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(PixelCount(width, height), Packed(fill)) {}

Texture::Texture(int width, int height, DeferredPixels)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixelsDeferred(true) {}

void Texture::ProducePixels(uint8_t*) const {}

void Texture::MakeDeferredPixels() const {
    // Cleared first, so the store is set even if ProducePixels re-enters.
    _pixelsDeferred = false;
    _pixels.assign(PixelCount(_width, _height), 0);
    ProducePixels(reinterpret_cast<uint8_t*>(_pixels.data()));
}

Color32 Texture::GetPixel(int x, int y) const {
    if (_width == 0 || _height == 0) return Color32::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const uint8_t* p = data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // The store must exist before it is indexed; a deferred one is still empty.
    EnsurePixels();
    _pixels[static_cast<std::size_t>(y) * _width + x] = Packed(c);
    MarkDirty({x, y, 1, 1});
}

void Texture::Fill(Color32 c) {
    // Overwrites everything: deferred pixels need not be produced first.
    _pixelsDeferred = false;
    _pixels.assign(PixelCount(_width, _height), Packed(c));
    MarkDirty({0, 0, _width, _height});
}

namespace {
// Maps a texel index outside [0, n) back inside for the wrap mode.
int WrapIndex(int i, int n, Texture::WrapMode mode) {
    if (mode == Texture::WrapMode::Repeat) {
        // C++ keeps the sign of the dividend: -1 % 4 is -1, and adding n = 4 gives 3.
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}
}  // namespace

Color Texture::GetPixelBilinear(float u, float v) const {
    if (_width == 0 || _height == 0) return Color::Clear();
    // Infinity and NaN must stop here, since casting them to int below is undefined.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0).ToColor();
    if (wrapMode == WrapMode::Repeat) {
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, 0.0f, 1.0f);
        v = std::clamp(v, 0.0f, 1.0f);
    }
    // Texel centres sit at (i + 0.5) / size.
    const float fx = u * static_cast<float>(_width) - 0.5f;
    // With a width of 4, u = 0.5 gives fx = 1.5, so texels 1 and 2 are mixed half and half. At u =
    // 0, fx is -0.5 and the left neighbour is -1, which WrapIndex() turns into 0 for Clamp and 3
    // for Repeat.
    const float fy = v * static_cast<float>(_height) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const int xa = WrapIndex(x0, _width, wrapMode), xb = WrapIndex(x0 + 1, _width, wrapMode);
    const int ya = WrapIndex(y0, _height, wrapMode), yb = WrapIndex(y0 + 1, _height, wrapMode);
    const uint8_t* pixels = data();
    auto at = [&](int x, int y) { return pixels + (static_cast<std::size_t>(y) * _width + x) * 4; };
    const uint8_t *p00 = at(xa, ya), *p10 = at(xb, ya), *p01 = at(xa, yb), *p11 = at(xb, yb);
    float out[4];
    for (int c = 0; c < 4; ++c) {
        const float bottom = p00[c] + (p10[c] - p00[c]) * tx;
        const float top = p01[c] + (p11[c] - p01[c]) * tx;
        out[c] = (bottom + (top - bottom) * ty) / 255.0f;
    }
    return {out[0], out[1], out[2], out[3]};
}

void Texture::MarkDirty(const RectInt& r) {
    const RectInt clipped = RectInt::Intersect(r, {0, 0, _width, _height});
    if (clipped.empty()) return;
    _dirty = RectInt::Union(_dirty, clipped);
    ++_version;
}

bool Texture::CopyFrom(const uint8_t* src, int srcWidth, int srcHeight, RectInt srcRect, int dstX, int dstY) {
    // Clip against the source, then shift into destination space and clip there.
    RectInt s = RectInt::Intersect(srcRect, {0, 0, srcWidth, srcHeight});
    if (s.empty()) return false;
    // The offset uses the unclipped srcRect, so the remaining pixels keep their place: srcRect.x =
    // -2 with dstX = 0 gives an offset of 2, and source column 0 lands in column 2.
    const int offX = dstX - srcRect.x, offY = dstY - srcRect.y;
    RectInt d = RectInt::Intersect({s.x + offX, s.y + offY, s.width, s.height}, {0, 0, _width, _height});
    if (d.empty()) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(d.width) * 4;
    uint8_t* pixels = data();
    // Within one texture, walk rows away from the destination so no source
    // row is overwritten before it is read.
    const bool downward = src == pixels && offY > 0;
    for (int i = 0; i < d.height; ++i) {
        const int row = downward ? d.height - 1 - i : i;
        const int sy = d.y + row - offY, sx = d.x - offX;
        const uint8_t* from = src + (static_cast<std::size_t>(sy) * srcWidth + sx) * 4;
        uint8_t* to = pixels + (static_cast<std::size_t>(d.y + row) * _width + d.x) * 4;
        // Source and destination can overlap within a row, which memmove allows and memcpy does
        // not.
        std::memmove(to, from, rowBytes);
    }
    MarkDirty(d);
    return true;
}

}  // namespace pd
