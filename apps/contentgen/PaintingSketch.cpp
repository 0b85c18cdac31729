/*
 * Builds shapes as point lists and measures signed distances to them. Ellipses become polygons, so
 * areas share one routine: the nearest edge gives the size, a count of edge crossings the sign. A
 * stroke is the distance to its path less half the width, which rounds its ends and joints.
 */
#include "apps/contentgen/PaintingSketch.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace pd {

namespace {

constexpr int kEllipsePoints = 48;

// Projects `p` onto the line and clamps to the segment's ends. A segment of length zero gives the
// distance to `a` instead of a division by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
    return (ap - ab * t).Length();
}

// Positive for counter-clockwise corners with y up: (0,0), (1,0), (0,1) gives 0.5.
float SignedArea(const std::vector<Vec2>& poly) {
    float area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area * 0.5f;
}

}  // namespace

SketchShape SketchShape::Ellipse(Color color, Vec2 centre, Vec2 radii, float angleDegrees) {
    SketchShape s;
    s.kind = Kind::Area;
    s.color = color;
    const float c = std::cos(angleDegrees * Mathf::Deg2Rad), sn = std::sin(angleDegrees * Mathf::Deg2Rad);
    for (int i = 0; i < kEllipsePoints; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kEllipsePoints;
        const Vec2 local{radii.x * std::cos(a), radii.y * std::sin(a)};
        s.points.push_back(centre + Vec2{local.x * c - local.y * sn, local.x * sn + local.y * c});
    }
    return s;
}

SketchShape SketchShape::Polygon(Color color, std::vector<Vec2> corners) {
    assert(corners.size() >= 3 && "pd::SketchShape::Polygon(): needs at least three corners");
    if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
    SketchShape s;
    s.kind = Kind::Area;
    s.color = color;
    s.points = std::move(corners);
    return s;
}

SketchShape SketchShape::Stroke(Color color, std::vector<Vec2> path, float width) {
    assert(path.size() >= 2 && "pd::SketchShape::Stroke(): needs at least two points");
    SketchShape s;
    s.kind = Kind::Stroke;
    s.color = color;
    s.points = std::move(path);
    s.width = width;
    return s;
}

float SketchShape::SignedDistance(Vec2 p) const {
    float d = std::numeric_limits<float>::max();
    if (kind == Kind::Stroke) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            d = std::min(d, DistanceToSegment(p, points[i], points[i + 1]));
        return d - width * 0.5f;
    }
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        d = std::min(d, DistanceToSegment(p, a, b));
        // A ray to the right flips `inside` at each edge it crosses. Horizontal edges fail the
        // first test, so the division is never by zero, and a corner shared by two edges is not
        // counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

float PaintingSketch::SignedDistance(Vec2 p) const {
    // Without shapes this value is returned, so every point counts as far outside.
    float d = std::numeric_limits<float>::max();
    for (const SketchShape& s : shapes) d = std::min(d, s.SignedDistance(p));
    return d;
}

}  // namespace pd
