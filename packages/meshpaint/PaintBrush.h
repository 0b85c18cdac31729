#pragma once
// The settings of one dab, in the pixels of the buffer being painted.
// A plain value: PaintDecal builds one per paint call for its target
// texture; the raster reads it and keeps nothing.

#include "engine/render/Color32.h"

namespace pd {

struct PaintBrush {
    /// Straight-alpha paint colour; its alpha scales `opacity`. Default opaque black.
    Color32 color = Color32::Black();
    /// Dab radius in pixels. 0 or less (or not a number) paints nothing;
    /// otherwise it is clamped to [PaintRaster::kMinRadius, kMaxRadius]. Default 12.
    float radius = 12.0f;
    /// Share of the radius painted at full strength, [0, 1]: 0 falls off
    /// smoothly from the centre, 1 is a hard edge (kept one pixel wide so
    /// it stays anti-aliased). Outside [0, 1] (or not a number) it is
    /// clamped (NaN reads as 0). Default 0.3.
    float hardness = 0.3f;
    /// Strength at the dab's centre, [0, 1], clamped like `hardness`. Default 1.
    float opacity = 1.0f;
    /// Distance between the dabs of a stroke as a fraction of the radius;
    /// clamped to [PaintStroke::kMinSpacing, PaintStroke::kMaxSpacing].
    /// Default 0.25 (a stroke reads as a solid line).
    float spacing = 0.25f;
};

}  // namespace pd
