// Single dabs against a memcpy of the same bytes.
//
//   dab/r:R/PATH       dabs of the game's brush (hardness 0.45, opacity 1) of
//                      radius R on the game's 512 × 512 canvas, painted by
//                      the code path PATH (every path this machine runs)
//   dab_soft/r:R/PATH  the same dabs with a soft, translucent brush
//                      (hardness 0, opacity 0.6), best path only
//   memcpy/r:R         the baseline: for each of the same dabs, a memcpy of
//                      the rows of its box from one 512 × 512 canvas to
//                      another (same bytes, same 2048-byte stride)
//
// All report bytes/s over the dabs' boxes (the rectangle Stamp returns),
// so a dab's speed over the memcpy's is the ratio of the two rates; the
// summary after the run prints it (RatioReporter). "allocs_per_dab" must
// be 0. The dabs wander along drags as strokes lay them, with their
// sub-pixel offsets (DabWorkload), so caches and branch predictors see
// the work a stroke gives them.

#include "bench/packages/meshpaint/DabBench.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/packages/meshpaint/DabWorkload.h"
#include "packages/meshpaint/PaintRaster.h"
#include "tests/support/AllocationCounter.h"

namespace pd::bench {

namespace {

constexpr int kDabs = 4096;
constexpr int kRadii[] = {8, 12, 32, 128};

const DabWorkload& Workload(int radius) {
    static const DabWorkload workloads[] = {MakeDabWorkload(GameBrush(8), kDabs), MakeDabWorkload(GameBrush(12), kDabs),
                                            MakeDabWorkload(GameBrush(32), kDabs),
                                            MakeDabWorkload(GameBrush(128), kDabs)};
    for (std::size_t i = 0; i < std::size(kRadii); ++i)
        if (kRadii[i] == radius) return workloads[i];
    return workloads[0];
}

void StampDabs(benchmark::State& state, PaintRaster::Simd simd, PaintBrush brush) {
    const DabWorkload& work = Workload(static_cast<int>(brush.radius));
    PaintRaster::SetSimd(simd);
    BenchCanvas canvas;
    PaintRaster raster(canvas.data(), kCanvasSize, kCanvasSize);

    std::size_t i = 0;
    int64_t bytes = 0;
    const testing::AllocationCounter allocations;
    for (auto _ : state) {
        const Dab& d = work.dabs[i];
        brush.color = d.color;
        benchmark::DoNotOptimize(raster.Stamp(d.x, d.y, brush));
        benchmark::ClobberMemory();
        bytes += d.boxBytes;
        if (++i == work.dabs.size()) i = 0;
    }
    const long allocs = allocations.allocations();
    PaintRaster::SetSimd(PaintRaster::bestSimd());

    state.SetBytesProcessed(bytes);
    state.counters["allocs_per_dab"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    if (allocs != 0) state.SkipWithError("heap allocations while stamping dabs");
}

void CopyBoxes(benchmark::State& state, int radius) {
    const DabWorkload& work = Workload(radius);
    BenchCanvas from, to;
    uint8_t* dst = to.data();
    const uint8_t* src = from.data();
    benchmark::DoNotOptimize(dst);

    std::size_t i = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const Dab& d = work.dabs[i];
        const std::size_t rowBytes = static_cast<std::size_t>(d.box.width) * 4;
        for (int y = d.box.y; y < d.box.yMax(); ++y) {
            const std::size_t at = (static_cast<std::size_t>(y) * kCanvasSize + static_cast<std::size_t>(d.box.x)) * 4;
            std::memcpy(dst + at, src + at, rowBytes);
        }
        benchmark::ClobberMemory();
        bytes += d.boxBytes;
        if (++i == work.dabs.size()) i = 0;
    }
    state.SetBytesProcessed(bytes);
}

}  // namespace

void RegisterDabBenchmarks() {
    for (const int radius : kRadii) {
        const std::string r = "/r:" + std::to_string(radius);
        for (const PaintRaster::Simd simd : PaintRaster::kAllSimd) {
            if (static_cast<int>(simd) > static_cast<int>(PaintRaster::bestSimd())) continue;
            benchmark::RegisterBenchmark(("dab" + r + "/" + PaintRaster::SimdName(simd)).c_str(), StampDabs, simd,
                                         GameBrush(static_cast<float>(radius)));
        }
        PaintBrush soft = GameBrush(static_cast<float>(radius));
        soft.hardness = 0.0f;
        soft.opacity = 0.6f;
        const PaintRaster::Simd best = PaintRaster::bestSimd();
        benchmark::RegisterBenchmark(("dab_soft" + r + "/" + PaintRaster::SimdName(best)).c_str(), StampDabs, best,
                                     soft);
        benchmark::RegisterBenchmark(("memcpy" + r).c_str(), CopyBoxes, radius);
    }
}

}  // namespace pd::bench
