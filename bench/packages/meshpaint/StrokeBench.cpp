// Strokes: what a drag across the canvas costs.
//
//   BM_StrokeDrag/R     one frame of a drag per iteration: PaintStroke to
//                       the finger's next point (60 frames a second, 2 to
//                       24 px a frame, a new stroke every two seconds) with
//                       the game's brush at radius R; "dabs" per second and
//                       "allocs_per_dab" (must be 0)
//   BM_PaintFrame       16 dabs of radius 64 plus the copy of the dirty
//                       rectangle to an upload buffer, in microseconds
//   BM_StrokeChecksum   a fixed set of strokes on a fresh canvas;
//                       "checksum_lo32" and the full checksum in the label
//                       must not change between runs, paths or machines

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/packages/meshpaint/DabWorkload.h"
#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"
#include "tests/support/AllocationCounter.h"

namespace pd::bench {

namespace {

constexpr Color32 kColors[4] = {{200, 30, 40, 255}, {20, 120, 220, 255}, {250, 210, 30, 255}, {30, 160, 70, 255}};
constexpr int kFramesPerStroke = 120;

// The finger's position on each of `frames` frames, in canvas pixels.
std::vector<Vec2> DragPoints(int frames) {
    std::vector<Vec2> points;
    Lcg rng{4242};
    Vec2 p{256, 256};
    float heading = 0, speed = 8;
    for (int f = 0; f < frames; ++f) {
        heading += (rng.Next() - 0.5f) * 0.6f;
        speed = std::fmin(std::fmax(speed + (rng.Next() - 0.5f) * 4.0f, 2.0f), 24.0f);
        p = p + Vec2{std::cos(heading), std::sin(heading)} * speed;
        if (p.x < 16 || p.x > kCanvasSize - 16) heading = 3.1415927f - heading;
        if (p.y < 16 || p.y > kCanvasSize - 16) heading = -heading;
        p = {std::fmin(std::fmax(p.x, 16.0f), kCanvasSize - 16.0f),
             std::fmin(std::fmax(p.y, 16.0f), kCanvasSize - 16.0f)};
        points.push_back(p);
    }
    return points;
}

void BM_StrokeDrag(benchmark::State& state) {
    static const std::vector<Vec2> points = DragPoints(kFramesPerStroke * 32);
    BenchCanvas canvas;
    PaintRaster raster(canvas.data(), kCanvasSize, kCanvasSize);
    PaintBrush brush = GameBrush(static_cast<float>(state.range(0)));
    PaintStroke stroke;

    std::size_t frame = 0;
    int64_t dabs = 0;
    const testing::AllocationCounter allocations;
    for (auto _ : state) {
        if (frame % kFramesPerStroke == 0) {
            dabs += stroke.active() ? stroke.dabCount() : 0;
            stroke.End();
            brush.color = kColors[(frame / kFramesPerStroke) % 4];
        }
        benchmark::DoNotOptimize(stroke.StrokeTo(raster, brush, points[frame]));
        if (++frame == points.size()) frame = 0;
    }
    dabs += stroke.dabCount();
    const long allocs = allocations.allocations();
    state.counters["dabs"] = benchmark::Counter(static_cast<double>(dabs), benchmark::Counter::kIsRate);
    state.counters["allocs_per_dab"] = static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(dabs, 1));
    if (allocs != 0) state.SkipWithError("heap allocations while painting strokes");
}
BENCHMARK(BM_StrokeDrag)->Arg(9)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_PaintFrame(benchmark::State& state) {
    BenchCanvas canvas;
    std::vector<uint8_t> upload(canvas.pixels.size());
    PaintRaster raster(canvas.data(), kCanvasSize, kCanvasSize);
    PaintBrush brush = GameBrush(64);
    Lcg rng{777};

    int64_t frame = 0;
    const testing::AllocationCounter allocations;
    for (auto _ : state) {
        // A fast stroke across the canvas: 16 dabs a frame, then the dirty
        // rectangle goes to the upload buffer, packed, as a texture upload
        // would take it.
        const float y0 = 64 + rng.Next() * (kCanvasSize - 128);
        RectInt dirty{};
        brush.color = kColors[frame++ % 4];
        for (int k = 0; k < 16; ++k) {
            const float t = static_cast<float>(k) / 15.0f;
            dirty = RectInt::Union(dirty, raster.Stamp(32 + t * (kCanvasSize - 64), y0 + t * 48, brush));
        }
        uint8_t* out = upload.data();
        const std::size_t rowBytes = static_cast<std::size_t>(dirty.width) * 4;
        for (int y = dirty.y; y < dirty.yMax(); ++y) {
            std::memcpy(out,
                        canvas.pixels.data() +
                            (static_cast<std::size_t>(y) * kCanvasSize + static_cast<std::size_t>(dirty.x)) * 4,
                        rowBytes);
            out += rowBytes;
        }
        benchmark::DoNotOptimize(upload.data());
        benchmark::ClobberMemory();
    }
    const long allocs = allocations.allocations();
    state.counters["allocs_per_dab"] = static_cast<double>(allocs) / static_cast<double>(state.iterations() * 16);
    if (allocs != 0) state.SkipWithError("heap allocations while stamping dabs");
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMicrosecond);

// Soft, hard, faint and large brushes, fast and slow strokes, one leaving
// the canvas.
uint64_t PaintFixedStrokes(BenchCanvas& canvas) {
    PaintRaster raster(canvas.data(), kCanvasSize, kCanvasSize);
    Lcg rng{2024};
    for (int s = 0; s < 24; ++s) {
        PaintBrush brush;
        brush.color = kColors[s % 4];
        brush.radius = 4.0f + rng.Next() * 40.0f;
        brush.hardness = static_cast<float>(s % 5) / 4.0f;
        brush.opacity = s % 3 == 0 ? 0.35f : 1.0f;
        PaintStroke stroke;
        Vec2 p{rng.Next() * 512.0f, rng.Next() * 512.0f};
        for (int k = 0; k < 12; ++k) {
            stroke.StrokeTo(raster, brush, p);
            p = p + Vec2{(rng.Next() - 0.5f) * 160.0f, (rng.Next() - 0.5f) * 160.0f};
        }
    }
    return PaintRaster::Checksum(canvas.data(), canvas.pixels.size());
}

void BM_StrokeChecksum(benchmark::State& state) {
    uint64_t checksum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchCanvas canvas;
        state.ResumeTiming();
        checksum = PaintFixedStrokes(canvas);
        benchmark::DoNotOptimize(checksum);
    }
    char label[40];
    std::snprintf(label, sizeof label, "checksum=%016" PRIx64, checksum);
    state.SetLabel(label);
    state.counters["checksum_lo32"] = static_cast<double>(checksum & 0xFFFFFFFFu);
}
BENCHMARK(BM_StrokeChecksum)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace pd::bench
