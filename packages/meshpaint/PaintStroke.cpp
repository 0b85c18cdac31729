/*
 * Lays dabs at even distances along a path given point by point, carrying the distance since the
 * last dab from one segment to the next, so the spacing holds across joints.
 */
#include "packages/meshpaint/PaintStroke.h"

#include <algorithm>
#include <cmath>

#include "packages/meshpaint/PaintRaster.h"

namespace pd {

float PaintStroke::SpacingPixels(const PaintBrush& brush) {
    float fraction = brush.spacing >= kMinSpacing ? std::min(brush.spacing, kMaxSpacing) : kMinSpacing;  // NaN → min
    const float radius = brush.radius > 0.0f ? std::min(brush.radius, PaintRaster::kMaxRadius) : 0.0f;
    return std::max(fraction * radius, kMinSpacingPixels);
}

RectInt PaintStroke::StrokeTo(PaintRaster& raster, const PaintBrush& brush, Vec2 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        End();
        return {};
    }
    const float spacing = SpacingPixels(brush);
    const Vec2 delta = point - _last;
    const float length = delta.Length();
    // Negated so that a NaN or infinite length also ends the stroke.
    if (_active && !(length / spacing <= static_cast<float>(kMaxDabsPerSegment))) End();

    if (!_active) {
        _active = true;
        _last = point;
        _sinceDab = 0;
        _dabCount = 1;
        return raster.Stamp(point.x, point.y, brush);
    }
    // A repeated point adds no dab, and t never divides by zero.
    if (!(length > 0.0f)) return {};

    RectInt touched{};
    // Distance along this segment of the next dab (never behind its start,
    // should the spacing have shrunk since the last dab).
    float at = std::max(spacing - _sinceDab, 0.0f);
    for (; at <= length; at += spacing) {
        const float t = at / length;
        touched = RectInt::Union(touched, raster.Stamp(_last.x + delta.x * t, _last.y + delta.y * t, brush));
        ++_dabCount;
    }
    // With spacing 3, 1 already covered and length 10, dabs fall at 2, 5 and 8; at stops at 11,
    // leaving 10 - 8 = 2.
    _sinceDab = length - (at - spacing);
    _last = point;
    return touched;
}

}  // namespace pd
