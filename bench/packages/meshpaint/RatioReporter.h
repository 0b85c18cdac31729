#pragma once
// The console reporter, plus a closing table of every dab benchmark's
// speed over the memcpy of the same boxes: for each radius and path the
// median bytes/s of "dab…/r:R/PATH" over the median of "memcpy/r:R",
// across the repetitions of one run, and the most allocations per dab any
// repetition saw.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace pd::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Samples {
        std::vector<double> bytesPerSecond;
        double allocsPerDab = 0;
    };
    std::map<std::string, Samples> _samples;  // by benchmark name
};

}  // namespace pd::bench
