/*
 * Gathers throughput and allocation counters while the console reporter prints as usual, then adds
 * a table of dab speed over memcpy speed. ReportRuns adds samples under the benchmark's name, so
 * repetitions accumulate across calls. Finalize pairs each dab entry with the memcpy entry of its
 * radius and compares their medians.
 */
#include "bench/packages/meshpaint/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace pd::bench {

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double Counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    const auto it = run.counters.find(name);
    return it == run.counters.end() ? 0.0 : static_cast<double>(it->second);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregate rows such as the mean would count the same repetitions again, so they stay out
        // of the medians.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        Samples& s = _samples[run.run_name.function_name];
        s.bytesPerSecond.push_back(Counter(run, "bytes_per_second"));
        s.allocsPerDab = std::max(s.allocsPerDab, Counter(run, "allocs_per_dab"));
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    // "dab/r:8/avx2" against "memcpy/r:8", in order of radius.
    struct Row {
        int radius;
        std::string name;
        double dab, copy, allocs;
    };
    std::vector<Row> rows;
    for (const auto& [name, samples] : _samples) {
        const std::size_t r = name.find("/r:");
        if (name.rfind("dab", 0) != 0 || r == std::string::npos) continue;
        // For "dab/r:8/avx2", r is 3 and path is 7, which cuts out "/r:8" and looks up
        // "memcpy/r:8". Without a second slash, substr runs to the end of the name.
        const std::size_t path = name.find('/', r + 1);
        const auto baseline = _samples.find("memcpy" + name.substr(r, path - r));
        if (baseline == _samples.end()) continue;
        rows.push_back({std::atoi(name.c_str() + r + 3), name, Median(samples.bytesPerSecond),
                        Median(baseline->second.bytesPerSecond), samples.allocsPerDab});
    }
    if (rows.empty()) return;
    // The map sorts names as text, with 128 ahead of 32 and 8, hence the numeric sort; being
    // stable, it keeps name order within a radius.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.radius < b.radius; });
    constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;
    std::printf("\n%-24s %12s %15s %8s %11s\n", "median of repetitions", "dab GiB/s", "memcpy GiB/s", "ratio",
                "allocs/dab");
    for (const Row& row : rows)
        std::printf("%-24s %12.2f %15.2f %8.3f %11g\n", row.name.c_str(), row.dab / kGiB, row.copy / kGiB,
                    row.copy > 0 ? row.dab / row.copy : 0.0, row.allocs);
    std::fflush(stdout);
}

}  // namespace pd::bench
