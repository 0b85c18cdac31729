// The settings icons are drawn from signed distances: each shape gives, for
// a point of the unit square (y up), how far it lies outside the shape, and
// its coverage of a pixel follows from that distance, so every edge is
// smooth at any size. Shapes are painted over one another in order.

#include "game/scenes/art/SettingsIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace pd {

namespace {

// ---- distances ---------------------------------------------------------------

using Shape = std::function<float(Vec2)>;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// An ellipse of radii `r` turned by `degrees` (distance approximated by
/// scaling, close enough for edges a pixel wide).
Shape Ellipse(Vec2 c, Vec2 r, float degrees) {
    const float a = degrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        const Vec2 q{(d.x * cs + d.y * sn) / r.x, (-d.x * sn + d.y * cs) / r.y};
        return (Length(q) - 1) * std::min(r.x, r.y);
    };
}

/// A line from a to b, `width` thick, with round ends.
Shape Stroke(Vec2 a, Vec2 b, float width) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a, ap = p - a;
        const float t = Clamp01((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
        return Length(ap - ab * t) - width * 0.5f;
    };
}

/// A rectangle of half size `h` with corners rounded by `r`.
Shape RoundedBox(Vec2 c, Vec2 h, float r) {
    return [=](Vec2 p) {
        const Vec2 q{std::fabs(p.x - c.x) - h.x + r, std::fabs(p.y - c.y) - h.y + r};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

/// The ring between two rounded boxes: an outline `width` thick.
Shape BoxOutline(Vec2 c, Vec2 h, float r, float width) {
    const Shape box = RoundedBox(c, h, r);
    return [=](Vec2 p) { return std::fabs(box(p)) - width * 0.5f; };
}

/// A convex polygon, corners in either order (distance approximated by the
/// farthest edge line).
Shape Convex(std::vector<Vec2> corners) {
    float area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area > 0 ? 1.0f : -1.0f;
    return [=](Vec2 p) {
        float d = -1e9f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const Vec2 e = b - a;
            const Vec2 outward = Vec2{e.y, -e.x} * (turn / Length(e));
            d = std::max(d, (p.x - a.x) * outward.x + (p.y - a.y) * outward.y);
        }
        return d;
    };
}

/// An arc of radius `r` about `c`, from `fromDeg` to `toDeg` (counter-
/// clockwise from +x), `width` thick, with round ends.
Shape Arc(Vec2 c, float r, float fromDeg, float toDeg, float width) {
    const float from = fromDeg * Mathf::Deg2Rad, to = toDeg * Mathf::Deg2Rad;
    const Vec2 a = c + Vec2{std::cos(from), std::sin(from)} * r, b = c + Vec2{std::cos(to), std::sin(to)} * r;
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        float angle = std::atan2(d.y, d.x);
        while (angle < from) angle += 2 * Mathf::PI;
        if (angle <= to) return std::fabs(Length(d) - r) - width * 0.5f;
        return std::min(Length(p - a), Length(p - b)) - width * 0.5f;
    };
}

// ---- painting ------------------------------------------------------------------

/// A square of straight-alpha colours, row 0 at the bottom.
class IconCanvas {
public:
    explicit IconCanvas(int size)
        : _size(size), _pixels(static_cast<size_t>(size) * static_cast<size_t>(size), Color{0, 0, 0, 0}) {}

    /// Paints `color` over the canvas where `shape` covers it, optionally
    /// grown by `grow` (an outline of that width around the shape).
    void Paint(const Shape& shape, Color color, float grow = 0) {
        const float pixel = 1.0f / static_cast<float>(_size);
        for (int y = 0; y < _size; ++y)
            for (int x = 0; x < _size; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
                const float coverage = Clamp01(0.5f - (shape(p) - grow) / pixel) * color.a;
                if (coverage <= 0) continue;
                Color& dst = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_size) + static_cast<size_t>(x)];
                const float alpha = coverage + dst.a * (1 - coverage);
                for (float Color::*channel : {&Color::r, &Color::g, &Color::b})
                    dst.*channel = (color.*channel * coverage + dst.*channel * dst.a * (1 - coverage)) / alpha;
                dst.a = alpha;
            }
    }

    void CopyTo(uint8_t* out) const {
        for (size_t i = 0; i < _pixels.size(); ++i) {
            const Color& c = _pixels[i];
            for (int k = 0; k < 4; ++k) {
                const float v = k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a;
                out[4 * i + static_cast<size_t>(k)] = static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
            }
        }
    }

private:
    int _size;
    std::vector<Color> _pixels;
};

// Tile colours while on (one per switch), and the grey look of every switch while off.
constexpr Color kMusicTile{0.98f, 0.45f, 0.33f, 1};
constexpr Color kSoundTile{0.33f, 0.62f, 0.95f, 1};
constexpr Color kHapticsTile{0.30f, 0.72f, 0.56f, 1};
constexpr Color kOffTile{0.80f, 0.79f, 0.82f, 1};
constexpr Color kOnGlyph{1, 1, 1, 1};
constexpr Color kOffGlyph{0.50f, 0.49f, 0.53f, 1};

std::vector<Shape> Glyph(SettingsIcon icon) {
    switch (icon) {
        case SettingsIcon::Music:
            // Two beamed quavers.
            return {Ellipse({0.37f, 0.31f}, {0.095f, 0.07f}, 20), Ellipse({0.64f, 0.37f}, {0.095f, 0.07f}, 20),
                    Stroke({0.445f, 0.33f}, {0.445f, 0.72f}, 0.04f), Stroke({0.715f, 0.39f}, {0.715f, 0.78f}, 0.04f),
                    Convex({{0.425f, 0.66f}, {0.735f, 0.72f}, {0.735f, 0.80f}, {0.425f, 0.74f}})};
        case SettingsIcon::Sound:
            // A speaker and two sound waves.
            return {RoundedBox({0.285f, 0.5f}, {0.065f, 0.09f}, 0.02f),
                    Convex({{0.33f, 0.41f}, {0.50f, 0.28f}, {0.50f, 0.72f}, {0.33f, 0.59f}}),
                    Arc({0.50f, 0.5f}, 0.12f, -45, 45, 0.045f), Arc({0.50f, 0.5f}, 0.22f, -48, 48, 0.045f)};
        case SettingsIcon::Haptics:
            // A phone with buzz marks on either side.
            return {BoxOutline({0.5f, 0.5f}, {0.125f, 0.225f}, 0.05f, 0.045f),
                    Stroke({0.47f, 0.33f}, {0.53f, 0.33f}, 0.035f),
                    Arc({0.5f, 0.5f}, 0.23f, -28, 28, 0.04f),
                    Arc({0.5f, 0.5f}, 0.31f, -24, 24, 0.04f),
                    Arc({0.5f, 0.5f}, 0.23f, 152, 208, 0.04f),
                    Arc({0.5f, 0.5f}, 0.31f, 156, 204, 0.04f)};
    }
    return {};
}

class SettingsIconTexture : public Texture {
public:
    SettingsIconTexture(SettingsIcon icon, bool on)
        : Texture(kSettingsIconSize, kSettingsIconSize, DeferredPixels{}), _icon(icon), _on(on) {}

protected:
    void ProducePixels(uint8_t* out) const override {
        const Color tile = !_on                           ? kOffTile
                           : _icon == SettingsIcon::Music ? kMusicTile
                           : _icon == SettingsIcon::Sound ? kSoundTile
                                                          : kHapticsTile;
        const Color glyph = _on ? kOnGlyph : kOffGlyph;
        IconCanvas canvas(kSettingsIconSize);
        canvas.Paint(RoundedBox({0.5f, 0.5f}, {0.48f, 0.48f}, 0.2f), tile);
        for (const Shape& s : Glyph(_icon)) canvas.Paint(s, glyph);
        if (!_on) {
            // Struck through: a gap in the tile's colour around the bar keeps
            // it apart from the glyph beneath.
            const Shape bar = Stroke({0.24f, 0.78f}, {0.76f, 0.22f}, 0.055f);
            canvas.Paint(bar, tile, 0.03f);
            canvas.Paint(bar, glyph);
        }
        canvas.CopyTo(out);
    }

private:
    SettingsIcon _icon;
    bool _on;
};

const char* IconName(SettingsIcon icon) {
    switch (icon) {
        case SettingsIcon::Music:
            return "Music";
        case SettingsIcon::Sound:
            return "Sound";
        case SettingsIcon::Haptics:
            return "Haptics";
    }
    return "";
}

}  // namespace

std::shared_ptr<Texture> BuildSettingsIcon(SettingsIcon icon, bool on) {
    auto t = std::make_shared<SettingsIconTexture>(icon, on);
    t->SetName(std::string("Icon") + IconName(icon) + (on ? "On" : "Off"));
    return t;
}

}  // namespace pd
