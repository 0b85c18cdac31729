/*
 * Builds the repeatable list of dabs that the benchmarks replay. A seeded generator steers random
 * drags, and each dab is stamped once on a scratch canvas to learn the rectangle it covers. Byte
 * counts follow from those rectangles.
 */
#include "bench/packages/meshpaint/DabWorkload.h"

#include <algorithm>
#include <cmath>

#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"

namespace pd::bench {

namespace {
constexpr Color32 kPalette[] = {
    {200, 30, 40, 255}, {20, 120, 220, 255}, {250, 210, 30, 255}, {30, 160, 70, 255}, {90, 50, 20, 255}};
}

PaintBrush GameBrush(float radius) {
    PaintBrush b;
    b.radius = radius;
    b.hardness = 0.45f;
    b.opacity = 1.0f;
    b.spacing = 0.25f;
    return b;
}

DabWorkload MakeDabWorkload(const PaintBrush& brush, int count) {
    DabWorkload w;
    w.dabs.reserve(static_cast<std::size_t>(count));
    BenchCanvas scratch;
    PaintRaster raster(scratch.data(), kCanvasSize, kCanvasSize);
    // Each whole-pixel radius seeds its own repeatable sequence.
    Lcg rng{0x5eed0000u + static_cast<uint32_t>(brush.radius)};

    const float step = PaintStroke::SpacingPixels(brush);
    // Centres keep a radius plus one pixel from the border: 9 to 503 for radius 8. A radius above
    // 255 would put lo above hi, which std::clamp does not allow.
    const float lo = brush.radius + 1.0f, hi = static_cast<float>(kCanvasSize) - brush.radius - 1.0f;
    auto inside = [&](float v) { return lo + v * (hi - lo); };
    for (int drag = 0; static_cast<int>(w.dabs.size()) < count; ++drag) {
        float x = inside(rng.Next()), y = inside(rng.Next());
        float heading = rng.Next() * 6.2831853f;
        const Color32 color = kPalette[drag % 5];
        const int length = 48 + static_cast<int>(rng.Next() * 252.0f);
        for (int k = 0; k < length && static_cast<int>(w.dabs.size()) < count; ++k) {
            const RectInt box = raster.Stamp(x, y, brush);
            const int64_t bytes = int64_t{box.width} * box.height * 4;
            w.dabs.push_back({x, y, color, box, bytes});
            w.boxBytes += bytes;

            heading += (rng.Next() - 0.5f) * 0.5f;
            float nx = x + std::cos(heading) * step, ny = y + std::sin(heading) * step;
            // Pi minus the heading flips its cosine, negating it flips its sine. The test needs
            // the unclamped position, as a clamped one never lies outside.
            if (nx < lo || nx > hi) heading = 3.1415927f - heading;
            if (ny < lo || ny > hi) heading = -heading;
            x = std::clamp(nx, lo, hi);
            y = std::clamp(ny, lo, hi);
        }
    }
    return w;
}

}  // namespace pd::bench
