// The mesh-painting benchmarks. Run them interleaved, with repetitions, so
// that every dab benchmark and its memcpy baseline share the machine's
// state and the closing ratio table compares like with like:
//
//   build/release/bench/packages/meshpaint/meshpaint_bench
//       --benchmark_enable_random_interleaving=true --benchmark_repetitions=12
//
// The console format only (the closing table is added to it); use
// --benchmark_out for machine-readable results.

#include <benchmark/benchmark.h>

#include "bench/packages/meshpaint/DabBench.h"
#include "bench/packages/meshpaint/RatioReporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    pd::bench::RegisterDabBenchmarks();
    pd::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
