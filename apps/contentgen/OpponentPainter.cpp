// The painter. Sections: dice (the seeded random source); the painter:
// strokes (wobbling lines of dabs), areas (hatching and outline) and
// strays; placement (sketch units to canvas pixels).
//
// All lengths inside the painter are canvas pixels; sketch shapes are
// carried over with ToCanvas(), and their distances scaled by
// PixelsPerUnit() (placement is a similarity, so distances scale evenly).

#include "apps/contentgen/OpponentPainter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"

namespace pd {

namespace {

// ---- dice ------------------------------------------------------------------

// SplitMix64: tiny, fast, and the same sequence on every platform (unlike
// the standard distributions).
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(0x9E3779B97F4A7C15ull * (seed + 1ull)) {}
    uint32_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t _state;
};

constexpr float kHardness = 0.5f;

Vec2 Rotate(Vec2 v, float degrees) {
    const float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Normalized(Vec2 v) {
    const float l = v.Length();
    return l > 1e-6f ? v / l : Vec2{1, 0};
}
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// ---- the painter -----------------------------------------------------------

class Painter {
public:
    Painter(uint8_t* pixels, const PaintingStyle& style, int size)
        : _raster(pixels, size, size),
          _style(style),
          _size(size),
          _dice(style.seed),
          _sloppy(Clamp01(style.sloppiness)),
          _ppu(OpponentPainter::PixelsPerUnit(style, size)) {}

    void PaintShape(const SketchShape& shape) {
        if (shape.kind == SketchShape::Kind::Stroke)
            PaintLine(shape);
        else
            PaintArea(shape);
    }

    // A few short strokes beside the item, in its colours: the painter's
    // hand slipping. More of them the sloppier the style.
    void PaintStrays(const PaintingSketch& sketch) {
        const int count = 1 + static_cast<int>(_sloppy * 4.0f + _dice.Unit());
        for (int i = 0; i < count && !sketch.shapes.empty(); ++i) {
            const SketchShape& shape = sketch.shapes[_dice.Next() % sketch.shapes.size()];
            const std::vector<Vec2> pts = ToCanvas(shape.points);
            const std::size_t k = _dice.Next() % pts.size();
            const Vec2 a = pts[k], b = pts[(k + 1) % pts.size()];
            const Vec2 along = Normalized(b - a);
            // Outwards for a counter-clockwise outline; any side for a stroke.
            const Vec2 out = shape.kind == SketchShape::Kind::Area ? Vec2{along.y, -along.x} : Perpendicular(along);
            const Vec2 start = a + out * _dice.Range(2.0f, 8.0f);
            const Vec2 dir = Normalized(Rotate(along, _dice.Range(-35.0f, 35.0f)) + out * 0.3f);
            const float length = _dice.Range(14.0f, 40.0f) * (0.6f + _sloppy);
            const float bend = _dice.Range(-0.25f, 0.25f);
            std::vector<Vec2> path;
            for (int j = 0; j <= 4; ++j) {
                const float t = static_cast<float>(j) / 4.0f;
                path.push_back(start + dir * (length * t) + Perpendicular(dir) * (length * bend * t * t));
            }
            Line(path, Brush(shape.color, _dice.Range(2.5f, 5.0f)), 0.5f, 0.0f);
        }
    }

private:
    std::vector<Vec2> ToCanvas(const std::vector<Vec2>& pts) const {
        std::vector<Vec2> out;
        out.reserve(pts.size());
        for (const Vec2& p : pts) out.push_back(OpponentPainter::ToCanvas(p, _style, _size));
        return out;
    }

    // A brush of `color`, its tone and strength varied a little per stroke,
    // as paint picked up anew.
    PaintBrush Brush(Color color, float radius) {
        const float tone = _dice.Range(0.94f, 1.03f);
        PaintBrush b;
        b.color = Color32::FromColor({color.r * tone, color.g * tone, color.b * tone, 1});
        b.radius = radius;
        b.hardness = kHardness;
        b.opacity = _dice.Range(0.82f, 1.0f);
        b.spacing = 0.25f;
        return b;
    }

    // Paints `path` as one stroke whose line wobbles sideways by up to
    // `wobble` pixels (two slow waves, no jitter, so it reads as a hand, not
    // noise). With `gapChance` the stroke lifts off once and lands again.
    void Line(const std::vector<Vec2>& path, const PaintBrush& brush, float wobble, float gapChance) {
        float total = 0;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) total += (path[i + 1] - path[i]).Length();
        if (!std::isfinite(total)) return;  // a broken sketch point; nothing sensible to paint
        if (total <= 0) {
            PaintStroke stroke;
            stroke.StrokeTo(_raster, brush, path.front());
            return;
        }
        const float wave1 = _dice.Range(40.0f, 140.0f), wave2 = _dice.Range(15.0f, 40.0f);
        const float phase1 = _dice.Range(0.0f, 6.3f), phase2 = _dice.Range(0.0f, 6.3f);
        float gapFrom = -1, gapTo = -1;
        if (_dice.Chance(gapChance) && total > 6 * brush.radius) {
            gapFrom = _dice.Range(0.25f, 0.7f) * total;
            gapTo = gapFrom + _dice.Range(1.5f, 3.0f) * brush.radius;
        }
        const float step = std::max(1.5f, brush.radius * 0.5f);
        PaintStroke stroke;
        std::size_t seg = 0;
        float segStart = 0;
        for (float s = 0;; s = std::min(s + step, total)) {
            while (seg + 1 < path.size() - 1 && s > segStart + (path[seg + 1] - path[seg]).Length()) {
                segStart += (path[seg + 1] - path[seg]).Length();
                ++seg;
            }
            const Vec2 a = path[seg], b = path[seg + 1];
            const float len = (b - a).Length();
            const Vec2 dir = Normalized(b - a);
            const float t = len > 0 ? Clamp01((s - segStart) / len) : 0.0f;
            const float side = wobble * (0.7f * std::sin(2 * Mathf::PI * s / wave1 + phase1) +
                                         0.3f * std::sin(2 * Mathf::PI * s / wave2 + phase2));
            const Vec2 p = a + (b - a) * t + Perpendicular(dir) * side;
            if (s >= gapFrom && s <= gapTo)
                stroke.End();
            else
                stroke.StrokeTo(_raster, brush, p);
            if (s >= total) break;
        }
    }

    // ---- areas -------------------------------------------------------------

    float DistanceInPixels(const SketchShape& shape, Vec2 pixel) const {
        return shape.SignedDistance(OpponentPainter::ToSketch(pixel, _style, _size)) * _ppu;
    }

    // Hatching: parallel strokes across the area at one slant, each from
    // where the line enters the area to where it leaves, kept a little
    // inside the edge (less so, or even past it, the sloppier the style);
    // then the edge traced once with a smaller brush.
    void PaintArea(const SketchShape& shape) {
        const std::vector<Vec2> pts = ToCanvas(shape.points);
        Vec2 lo = pts[0], hi = pts[0];
        for (const Vec2& p : pts) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const float extent = std::min(hi.x - lo.x, hi.y - lo.y);
        const float radius = Clamp(extent * 0.12f, 3.0f, 18.0f);
        float slant = _dice.Range(25.0f, 65.0f);
        if (_dice.Chance(0.5f)) slant = 180.0f - slant;
        const Vec2 along = Rotate({1, 0}, slant), across = Perpendicular(along);
        float aMin = 1e9f, aMax = -1e9f, cMin = 1e9f, cMax = -1e9f;
        for (const Vec2& p : pts) {
            aMin = std::min(aMin, Dot(p, along));
            aMax = std::max(aMax, Dot(p, along));
            cMin = std::min(cMin, Dot(p, across));
            cMax = std::max(cMax, Dot(p, across));
        }
        const float inset = radius * (0.75f - 0.8f * _sloppy);
        const float spacing = radius * (1.0f + 0.35f * _sloppy);
        int strokes = 0;
        for (float c = cMin + spacing * 0.5f; c < cMax; c += spacing * _dice.Range(0.85f, 1.1f)) {
            bool inside = false;
            float runStart = 0;
            for (float a = aMin - radius;; a += 2.0f) {
                const bool in = a <= aMax + radius && DistanceInPixels(shape, along * a + across * c) <= -inset;
                if (in && !inside) runStart = a;
                if (!in && inside) {
                    const float overshoot = _sloppy * radius;
                    const float a0 = runStart - _dice.Range(-0.4f, 0.6f) * overshoot;
                    const float a1 = a - 2.0f + _dice.Range(-0.4f, 0.6f) * overshoot;
                    const float cc = c + _dice.Range(-0.15f, 0.15f) * spacing;
                    Line({along * a0 + across * cc, along * std::max(a0, a1) + across * cc},
                         Brush(shape.color, radius * _dice.Range(0.9f, 1.1f)), radius * (0.08f + 0.3f * _sloppy),
                         0.15f * _sloppy);
                    ++strokes;
                }
                inside = in;
                if (a > aMax + radius) break;
            }
        }
        if (strokes == 0) {  // too small to hatch: one dab in the middle
            Vec2 centre{};
            for (const Vec2& p : pts) centre += p;
            centre = centre / static_cast<float>(pts.size());
            PaintStroke dab;
            dab.StrokeTo(_raster, Brush(shape.color, std::max(2.0f, extent * 0.45f)), centre);
        }
        TraceEdge(shape.color, pts, std::max(2.5f, radius * 0.6f));
    }

    // The edge, just inside it; a sloppy painter skips stretches of it.
    void TraceEdge(Color color, const std::vector<Vec2>& pts, float radius) {
        const std::size_t n = pts.size();
        const float inset = radius * (0.85f - 0.6f * _sloppy);
        std::vector<Vec2> loop;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 prev = pts[(i + n - 1) % n], p = pts[i], next = pts[(i + 1) % n];
            const Vec2 e1 = Normalized(p - prev), e2 = Normalized(next - p);
            // Outward normals of a counter-clockwise outline point right of the walk.
            const Vec2 out = Normalized(Vec2{e1.y, -e1.x} + Vec2{e2.y, -e2.x});
            loop.push_back(p - out * inset);
        }
        loop.push_back(loop.front());
        // Walk the loop in pieces of about 40 pixels, each painted or skipped.
        std::vector<Vec2> piece{loop.front()};
        float pieceLength = 0;
        const PaintBrush brush = Brush(color, radius);
        for (std::size_t i = 1; i < loop.size(); ++i) {
            pieceLength += (loop[i] - loop[i - 1]).Length();
            piece.push_back(loop[i]);
            if (pieceLength >= 40.0f || i + 1 == loop.size()) {
                if (!_dice.Chance(0.5f * _sloppy)) Line(piece, brush, radius * 0.3f * _sloppy, 0.0f);
                piece = {loop[i]};
                pieceLength = 0;
            }
        }
    }

    // A line shape (a stem, a ray): one stroke of the shape's width, its
    // ends landing a little off.
    void PaintLine(const SketchShape& shape) {
        std::vector<Vec2> pts = ToCanvas(shape.points);
        const float radius = std::max(2.0f, shape.width * _ppu * 0.45f);
        const float jitter = radius * 0.5f * _sloppy;
        pts.front() += Vec2{_dice.Range(-jitter, jitter), _dice.Range(-jitter, jitter)};
        pts.back() += Vec2{_dice.Range(-jitter, jitter), _dice.Range(-jitter, jitter)};
        Line(pts, Brush(shape.color, radius), radius * (0.1f + 0.3f * _sloppy), 0.1f * _sloppy);
    }

    PaintRaster _raster;
    PaintingStyle _style;
    int _size;
    Dice _dice;
    float _sloppy, _ppu;
};

// ---- placement -------------------------------------------------------------

// One sketch unit of an unscaled item is this share of the canvas size, so
// the sketch's [−1, 1] square spans 90 % of the canvas.
constexpr float kUnitShare = 0.45f;

}  // namespace

PaintingStyle PaintingStyle::ForVariant(const std::string& itemId, int variant) {
    assert(variant >= 1 && variant <= 3 && "pd::PaintingStyle::ForVariant(): the variant must be 1, 2 or 3");
    variant = Clamp(variant, 1, 3);
    const std::string key = itemId + "_" + std::to_string(variant);
    const uint64_t hash = PaintRaster::Checksum(reinterpret_cast<const uint8_t*>(key.data()), key.size());
    const auto seed = static_cast<uint32_t>(hash ^ (hash >> 32));
    // Careful and large; a little smaller and looser; small, off-centre, rushed.
    constexpr struct {
        float scale, scaleSpread, offset, tilt, sloppiness;
    } kVariants[3] = {
        {0.95f, 0.03f, 0.03f, 3, 0.15f}, {0.86f, 0.05f, 0.07f, 7, 0.5f}, {0.76f, 0.05f, 0.11f, 12, 0.85f}};
    const auto& v = kVariants[variant - 1];
    Dice dice(seed);
    PaintingStyle style;
    style.scale = v.scale + dice.Range(-v.scaleSpread, v.scaleSpread);
    style.offset = {dice.Range(-v.offset, v.offset), dice.Range(-v.offset, v.offset)};
    style.tilt = dice.Range(-v.tilt, v.tilt);
    style.sloppiness = v.sloppiness;
    style.seed = seed;
    return style;
}

float OpponentPainter::PixelsPerUnit(const PaintingStyle& style, int size) {
    return static_cast<float>(size) * kUnitShare * style.scale;
}

Vec2 OpponentPainter::ToCanvas(Vec2 p, const PaintingStyle& style, int size) {
    const float half = static_cast<float>(size) * 0.5f, unit = static_cast<float>(size) * kUnitShare;
    return Vec2{half, half} + Rotate(p * style.scale, style.tilt) * unit + style.offset * unit;
}

Vec2 OpponentPainter::ToSketch(Vec2 pixel, const PaintingStyle& style, int size) {
    const float half = static_cast<float>(size) * 0.5f, unit = static_cast<float>(size) * kUnitShare;
    const Vec2 q = (pixel - Vec2{half, half} - style.offset * unit) / unit;
    return Rotate(q, -style.tilt) / style.scale;
}

Texture2D OpponentPainter::Paint(const PaintingSketch& sketch, const PaintingStyle& style, int size) {
    assert(size >= 1 && "pd::OpponentPainter::Paint(): the canvas size must be at least 1");
    size = std::max(size, 1);
    Texture2D canvas(size, size, Color32::White());
    canvas.SetName(sketch.itemId);
    Painter painter(canvas.data(), style, size);
    for (const SketchShape& shape : sketch.shapes) painter.PaintShape(shape);
    painter.PaintStrays(sketch);
    // 64 levels a channel look the same on a painted canvas and make the
    // PNG files about a quarter smaller (white stays white).
    uint8_t* px = canvas.data();
    for (std::size_t i = 0; i < canvas.byteSize(); ++i) px[i] = static_cast<uint8_t>(std::min(255, (px[i] + 2) & ~3));
    canvas.MarkDirty({0, 0, size, size});
    return canvas;
}

}  // namespace pd
