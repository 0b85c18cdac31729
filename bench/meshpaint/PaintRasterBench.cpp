// Benchmarks of the mesh-painting raster core.
//
//   BM_StampSoftDab/R     soft dabs of radius R; bytes/s over the dabs'
//                         bounding boxes, "vs_memcpy" = speed relative to a
//                         memcpy of the same boxes (goal ≥ 0.25),
//                         "allocs_per_dab" (must be 0); the label names the
//                         SIMD path in use
//   BM_MemcpyBoxes/R      the memcpy itself, for side-by-side reading
//   BM_PaintFrame         16 dabs of radius 64 plus the copy of the dirty
//                         rectangle to an upload buffer, in microseconds
//   BM_StrokeChecksum     a fixed set of strokes on a fresh 512 × 512
//                         canvas; "checksum_lo32" and the full checksum in
//                         the label must not change between runs or machines
//
// Every benchmark builds its own canvas, so they can run in any order
// (--benchmark_enable_random_interleaving).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "packages/meshpaint/PaintRaster.h"
#include "packages/meshpaint/PaintStroke.h"
#include "tests/support/AllocationCounter.h"

// --- fixtures --------------------------------------------------------------------

namespace {

using pd::Color32;
using pd::PaintBrush;
using pd::PaintRaster;
using pd::PaintStroke;
using pd::RectInt;
using Clock = std::chrono::steady_clock;

constexpr int kCanvas = 1024;

struct Canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 255) {}
};

// A fixed, machine-independent sequence of numbers in [0, 1).
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

struct Dab {
    float x, y;
    RectInt box;
};

const char* SimdName() {
    switch (PaintRaster::simd()) {
        case PaintRaster::Simd::Avx2:
            return "avx2";
        case PaintRaster::Simd::Sse2:
            return "sse2";
        default:
            return "scalar";
    }
}

const Color32 kPalette[4] = {{200, 30, 40, 255}, {20, 120, 220, 255}, {250, 210, 30, 255}, {30, 160, 70, 255}};

PaintBrush SoftBrush(float radius) {
    PaintBrush b;
    b.radius = radius;
    b.hardness = 0.0f;
    b.opacity = 1.0f;
    return b;
}

// 64 dabs fully inside the canvas, with their bounding boxes.
std::vector<Dab> MakeDabs(float radius) {
    std::vector<Dab> dabs;
    Lcg rng{12345};
    Canvas scratch(kCanvas, kCanvas);
    PaintRaster raster(scratch.pixels.data(), kCanvas, kCanvas);
    const float span = kCanvas - 2 * radius - 2;
    for (int i = 0; i < 64; ++i) {
        Dab d{radius + 1 + rng.Next() * span, radius + 1 + rng.Next() * span, {}};
        d.box = raster.Stamp(d.x, d.y, SoftBrush(radius));
        dabs.push_back(d);
    }
    return dabs;
}

int64_t BoxBytes(const RectInt& r) { return int64_t{r.width} * r.height * 4; }

void CopyBox(uint8_t* dst, const uint8_t* src, int width, const RectInt& r) {
    for (int y = r.y; y < r.yMax(); ++y) {
        const std::size_t at = (static_cast<std::size_t>(y) * width + r.x) * 4;
        std::memcpy(dst + at, src + at, static_cast<std::size_t>(r.width) * 4);
    }
}

// Seconds for `rounds` passes of memcpy over every box.
double TimeMemcpy(const std::vector<Dab>& dabs, int64_t rounds) {
    Canvas src(kCanvas, kCanvas), dst(kCanvas, kCanvas);
    const auto t0 = Clock::now();
    for (int64_t i = 0; i < rounds; ++i) {
        const Dab& d = dabs[static_cast<std::size_t>(i % static_cast<int64_t>(dabs.size()))];
        CopyBox(dst.pixels.data(), src.pixels.data(), kCanvas, d.box);
        benchmark::DoNotOptimize(dst.pixels.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// --- benchmarks ------------------------------------------------------------------

void BM_StampSoftDab(benchmark::State& state) {
    const auto radius = static_cast<float>(state.range(0));
    const std::vector<Dab> dabs = MakeDabs(radius);
    Canvas canvas(kCanvas, kCanvas);
    PaintRaster raster(canvas.pixels.data(), kCanvas, kCanvas);
    PaintBrush brush = SoftBrush(radius);
    raster.Stamp(-1000, -1000, brush);  // builds the falloff table outside the timing

    std::size_t i = 0;
    int64_t bytes = 0;
    const long allocsBefore = pd::testing::AllocationCount();
    const auto t0 = Clock::now();
    for (auto _ : state) {
        const Dab& d = dabs[i % dabs.size()];
        brush.color = kPalette[i % 4];
        const RectInt r = raster.Stamp(d.x, d.y, brush);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
        bytes += BoxBytes(d.box);
        ++i;
    }
    const double stampSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const long allocs = pd::testing::AllocationCount() - allocsBefore;

    state.SetBytesProcessed(bytes);
    state.counters["allocs_per_dab"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    // The same boxes as often as the dabs ran; the ratio of times is the
    // ratio of speeds since the bytes are equal.
    const double memcpySeconds = TimeMemcpy(dabs, state.iterations());
    state.counters["vs_memcpy"] = stampSeconds > 0 ? memcpySeconds / stampSeconds : 0.0;
    state.SetLabel(SimdName());
    if (allocs != 0) state.SkipWithError("heap allocations while stamping dabs");
}
BENCHMARK(BM_StampSoftDab)->Arg(8)->Arg(32)->Arg(128);

void BM_MemcpyBoxes(benchmark::State& state) {
    const std::vector<Dab> dabs = MakeDabs(static_cast<float>(state.range(0)));
    Canvas src(kCanvas, kCanvas), dst(kCanvas, kCanvas);
    std::size_t i = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const Dab& d = dabs[i++ % dabs.size()];
        CopyBox(dst.pixels.data(), src.pixels.data(), kCanvas, d.box);
        benchmark::DoNotOptimize(dst.pixels.data());
        benchmark::ClobberMemory();
        bytes += BoxBytes(d.box);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_MemcpyBoxes)->Arg(8)->Arg(32)->Arg(128);

void BM_PaintFrame(benchmark::State& state) {
    constexpr int kSize = 512;
    Canvas canvas(kSize, kSize);
    std::vector<uint8_t> upload(canvas.pixels.size());
    PaintRaster raster(canvas.pixels.data(), kSize, kSize);
    PaintBrush brush = SoftBrush(64);
    brush.hardness = 0.3f;
    Lcg rng{777};

    int64_t frame = 0;
    const long allocsBefore = pd::testing::AllocationCount();
    for (auto _ : state) {
        // A fast stroke across the canvas: 16 dabs a frame, then the
        // dirty rectangle goes to the upload buffer, packed, as a texture
        // upload would take it.
        const float y0 = 64 + rng.Next() * (kSize - 128);
        RectInt dirty{};
        brush.color = kPalette[frame++ % 4];
        for (int k = 0; k < 16; ++k) {
            const float t = static_cast<float>(k) / 15.0f;
            dirty = RectInt::Union(dirty, raster.Stamp(32 + t * (kSize - 64), y0 + t * 48, brush));
        }
        uint8_t* out = upload.data();
        for (int y = dirty.y; y < dirty.yMax(); ++y) {
            const std::size_t rowBytes = static_cast<std::size_t>(dirty.width) * 4;
            std::memcpy(out, canvas.pixels.data() + (static_cast<std::size_t>(y) * kSize + dirty.x) * 4, rowBytes);
            out += rowBytes;
        }
        benchmark::DoNotOptimize(upload.data());
        benchmark::ClobberMemory();
    }
    const long allocs = pd::testing::AllocationCount() - allocsBefore;
    state.counters["allocs_per_dab"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(state.iterations() * 16, 1));
    if (allocs != 0) state.SkipWithError("heap allocations while stamping dabs");
}
BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMicrosecond);

// A fixed stroke set: soft, hard, faint and large brushes, fast and slow
// strokes, one leaving the canvas.
uint64_t PaintFixedStrokes(Canvas& canvas) {
    PaintRaster raster(canvas.pixels.data(), canvas.width, canvas.height);
    Lcg rng{2024};
    for (int s = 0; s < 24; ++s) {
        PaintBrush brush;
        brush.color = kPalette[s % 4];
        brush.radius = 4.0f + rng.Next() * 40.0f;
        brush.hardness = static_cast<float>(s % 5) / 4.0f;
        brush.opacity = s % 3 == 0 ? 0.35f : 1.0f;
        PaintStroke stroke;
        pd::Vec2 p{rng.Next() * 512.0f, rng.Next() * 512.0f};
        for (int k = 0; k < 12; ++k) {
            stroke.StrokeTo(raster, brush, p);
            p = p + pd::Vec2{(rng.Next() - 0.5f) * 160.0f, (rng.Next() - 0.5f) * 160.0f};
        }
    }
    return PaintRaster::Checksum(canvas.pixels.data(), canvas.pixels.size());
}

void BM_StrokeChecksum(benchmark::State& state) {
    uint64_t checksum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Canvas canvas(512, 512);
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
