#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pd {

Texture::Texture(int width, int height, Color32 fill) : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = fill.r;
        _pixels[i + 1] = fill.g;
        _pixels[i + 2] = fill.b;
        _pixels[i + 3] = fill.a;
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    if (_width == 0 || _height == 0) return Color32::Clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkDirty({x, y, 1, 1});
}

void Texture::Fill(Color32 c) {
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
    MarkDirty({0, 0, _width, _height});
}

namespace {
// Maps a texel index outside [0, n) back inside for the wrap mode.
int WrapIndex(int i, int n, Texture::WrapMode mode) {
    if (mode == Texture::WrapMode::Repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}
}  // namespace

Color Texture::GetPixelBilinear(float u, float v) const {
    if (_width == 0 || _height == 0) return Color::Clear();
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
    const float fy = v * static_cast<float>(_height) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const int xa = WrapIndex(x0, _width, wrapMode), xb = WrapIndex(x0 + 1, _width, wrapMode);
    const int ya = WrapIndex(y0, _height, wrapMode), yb = WrapIndex(y0 + 1, _height, wrapMode);
    auto at = [this](int x, int y) { return &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4]; };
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
    const int offX = dstX - srcRect.x, offY = dstY - srcRect.y;
    RectInt d = RectInt::Intersect({s.x + offX, s.y + offY, s.width, s.height}, {0, 0, _width, _height});
    if (d.empty()) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(d.width) * 4;
    // Within one texture, walk rows away from the destination so no source
    // row is overwritten before it is read.
    const bool downward = src == _pixels.data() && offY > 0;
    for (int i = 0; i < d.height; ++i) {
        const int row = downward ? d.height - 1 - i : i;
        const int sy = d.y + row - offY, sx = d.x - offX;
        const uint8_t* from = src + (static_cast<std::size_t>(sy) * srcWidth + sx) * 4;
        uint8_t* to = &_pixels[(static_cast<std::size_t>(d.y + row) * _width + d.x) * 4];
        std::memmove(to, from, rowBytes);
    }
    MarkDirty(d);
    return true;
}

}  // namespace pd
