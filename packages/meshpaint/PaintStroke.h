#pragma once
// A stroke: dabs laid along successive points so that a fast movement still
// paints a continuous line.
//
// The first StrokeTo() of a stroke stamps one dab at its point. Every later
// call walks the segment from the previous point and stamps a dab each time
// the distance travelled since the last dab reaches the spacing
// (brush.spacing × radius); what is left of the segment carries over to the
// next call, so the spacing is even across segments. A point that has not
// moved stamps nothing. End() forgets the previous point: the next call
// starts a new stroke instead of joining a line to the old one.
//
// Points are in the raster's pixels (see PaintRaster). Allocates nothing.

#include "engine/math/Vector.h"
#include "engine/render/RectInt.h"
#include "packages/meshpaint/PaintBrush.h"

namespace pd {

class PaintRaster;

class PaintStroke {
public:
    /// Bounds of PaintBrush::spacing (fractions of the radius).
    static constexpr float kMinSpacing = 0.05f;
    static constexpr float kMaxSpacing = 4.0f;
    /// The spacing is never below this many pixels, whatever the radius.
    static constexpr float kMinSpacingPixels = 0.25f;
    /// A segment that would need more dabs than this is not joined: the
    /// stroke restarts at the new point (a jump, not a line).
    static constexpr int kMaxDabsPerSegment = 16384;

    /// Continues the stroke to `point` (or starts it). Returns the union of
    /// the rectangles the dabs touched; empty when none. A point that is not
    /// finite ends the stroke and paints nothing.
    RectInt StrokeTo(PaintRaster& raster, const PaintBrush& brush, Vec2 point);
    /// Ends the stroke; the next StrokeTo() starts afresh.
    void End() { _active = false; }

    bool active() const { return _active; }
    /// Point of the last StrokeTo() of the stroke (meaningful while active).
    Vec2 lastPoint() const { return _last; }
    /// Dabs stamped since the stroke started.
    int dabCount() const { return _dabCount; }

    /// Distance between dabs for `brush`, in pixels.
    static float SpacingPixels(const PaintBrush& brush);

private:
    bool _active = false;
    Vec2 _last{};
    float _sinceDab = 0;  // distance from the last dab to _last along the stroke
    int _dabCount = 0;
};

}  // namespace pd
