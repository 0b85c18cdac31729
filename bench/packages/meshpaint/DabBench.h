#pragma once
// Registers the dab benchmarks and their memcpy baselines (see DabBench.cpp).

namespace pd::bench {

/// One benchmark per radius and code path, plus one memcpy baseline per
/// radius; call before benchmark::RunSpecifiedBenchmarks().
void RegisterDabBenchmarks();

}  // namespace pd::bench
