/*
 * Turns a decal's settings into the brush for one texture, scaling the radius by texture width.
 * Hardness, opacity and spacing pass through unclamped, since the raster and the stroke limit them
 * on use; only the colour is made finite here.
 */
#include "packages/meshpaint/PaintDecal.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"

namespace pd {

namespace {
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }  // false for NaN

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// The leading space follows the colon of the warning, giving "out of range: hardness 2 (0 to 1),
// opacity 3 (0 to 1)".
void Note(std::string& out, const char* field, float value, float lo, float hi) {
    out += out.empty() ? " " : ", ";
    out += std::string(field) + " " + Number(value) + " (" + Number(lo) + " to " + Number(hi) + ")";
}
}  // namespace

PaintBrush PaintDecal::BrushFor(int textureWidth) const {
    PaintBrush brush;
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    brush.color = Color32::FromColor({finite(color.r), finite(color.g), finite(color.b), finite(color.a)});
    // At width 1024 the scale is 2, so radius 12 becomes 24 pixels. A width of 0 or less gives 1,
    // which also keeps the division by scale below finite.
    const float scale = textureWidth > 0 ? static_cast<float>(textureWidth) / kReferenceSize : 1.0f;
    brush.radius = radius * scale;
    brush.hardness = hardness;
    brush.opacity = opacity;
    brush.spacing = spacing;

    // Checked on each call until something is out of range, then skipped for this decal.
    if (!_warnedRange) {
        std::string bad;
        // The limit in the decal's own units: 4096 / 2 = 2048 at width 1024.
        const float maxRadius = PaintRaster::kMaxRadius / scale;
        if (!Within(radius, 0.0f, maxRadius)) Note(bad, "radius", radius, 0.0f, maxRadius);
        if (!Within(hardness, 0.0f, 1.0f)) Note(bad, "hardness", hardness, 0.0f, 1.0f);
        if (!Within(opacity, 0.0f, 1.0f)) Note(bad, "opacity", opacity, 0.0f, 1.0f);
        if (!Within(spacing, PaintStroke::kMinSpacing, PaintStroke::kMaxSpacing))
            Note(bad, "spacing", spacing, PaintStroke::kMinSpacing, PaintStroke::kMaxSpacing);
        if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) || !std::isfinite(color.a))
            bad += bad.empty() ? " color is not finite" : ", color is not finite";
        if (!bad.empty()) {
            _warnedRange = true;
            Log::Warning("PaintDecal on '" + gameObject().name() + "': out of range:" + bad + "; clamped");
        }
    }
    return brush;
}

}  // namespace pd
