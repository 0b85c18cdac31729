// Cost of a channel raise against a hand-written loop over the same callees.
//
//   BM_Raise/N           a raise of a Channel<int, float> to N subscribers
//                        (tracing off) against a plain loop over N
//                        {instance, function pointer} pairs calling the same
//                        handlers on the same receivers. Counters:
//                        "raise_ns", "loop_ns" per raise, "ratio" (goal
//                        <= 1.25), "allocs_per_raise" (must be 0).
//   BM_RaiseTrace/on     one subscriber, against a plain loop over exactly
//                        the channel's entries (its no-op first entry and
//                        the handler): "extra_ns" is what the raise adds.
//                        on = 0: tracing off, the added cost is the trace
//                        branch and the list's reference count. on = 1: a
//                        sink is installed and every raise is rendered.
//   BM_RaiseWithChange/C a raise whose handler subscribes or unsubscribes C
//                        other receivers on the channel being raised:
//                        "allocs_per_change" (must be <= 1).
//
// Each comparison runs both sides in alternating blocks inside one
// benchmark, so its ratio holds under --benchmark_enable_random_interleaving.
// Handlers are never inlined and do a little work each; every receiver
// counts its calls, and the totals are checked at the end.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/ChannelTrace.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ns = std::chrono::duration<double, std::nano>;
using BenchChannel = pd::Channel<int, float>;

// --- receivers: four kinds of small, never-inlined handlers -------------------------

struct Accumulator {
    double sum = 0;
    long calls = 0;
    [[gnu::noipa]] void OnValue(int i, float f) {
        sum += i * static_cast<double>(f);
        ++calls;
    }
};

struct MaxTracker {
    float max = -1e30f;
    int at = -1;
    long calls = 0;
    [[gnu::noipa]] void OnValue(int i, float f) {
        if (f > max) {
            max = f;
            at = i;
        }
        ++calls;
    }
};

struct Histogram {
    int bins[8] = {};
    long calls = 0;
    [[gnu::noipa]] void OnValue(int i, float) {
        ++bins[i & 7];
        ++calls;
    }
};

struct Smoother {
    float value = 0;
    long calls = 0;
    [[gnu::noipa]] void OnValue(int, float f) {
        value = value * 0.75f + f * 0.25f;
        ++calls;
    }
};

// The hand-written side: {instance, function pointer} pairs. A member
// handler needs a trampoline to be called through a plain function pointer,
// just as the channel's entries hold one.
using PlainFn = void (*)(void*, const int&, const float&);
struct PlainEntry {
    void* instance;
    PlainFn fn;
};
template <auto Method, class R>
void Trampoline(void* r, const int& i, const float& f) {
    (static_cast<R*>(r)->*Method)(i, f);
}
void PlainNoOp(void*, const int&, const float&) {}

// N receivers of mixed kinds (a fixed shuffle), subscribed to `channel` and
// listed in `plain` in the same order.
struct Receivers {
    std::vector<Accumulator> accumulators;
    std::vector<MaxTracker> maxTrackers;
    std::vector<Histogram> histograms;
    std::vector<Smoother> smoothers;
    std::vector<PlainEntry> plain;

    Receivers(int n, BenchChannel& channel) {
        // Reserve so the addresses handed out stay valid.
        accumulators.reserve(static_cast<std::size_t>(n));
        maxTrackers.reserve(static_cast<std::size_t>(n));
        histograms.reserve(static_cast<std::size_t>(n));
        smoothers.reserve(static_cast<std::size_t>(n));
        uint32_t rng = 99;
        for (int k = 0; k < n; ++k) {
            rng = rng * 1664525u + 1013904223u;
            switch ((rng >> 16) % 4) {
                case 0:
                    Add<&Accumulator::OnValue>(accumulators.emplace_back(), channel);
                    break;
                case 1:
                    Add<&MaxTracker::OnValue>(maxTrackers.emplace_back(), channel);
                    break;
                case 2:
                    Add<&Histogram::OnValue>(histograms.emplace_back(), channel);
                    break;
                default:
                    Add<&Smoother::OnValue>(smoothers.emplace_back(), channel);
                    break;
            }
        }
    }

    template <auto Method, class R>
    void Add(R& r, BenchChannel& channel) {
        channel.Subscribe<Method>(&r);
        plain.push_back({&r, &Trampoline<Method, R>});
    }

    long TotalCalls() const {
        long total = 0;
        for (const auto& r : accumulators) total += r.calls;
        for (const auto& r : maxTrackers) total += r.calls;
        for (const auto& r : histograms) total += r.calls;
        for (const auto& r : smoothers) total += r.calls;
        return total;
    }
};

// Runs `raises` raises of the channel and as many passes of the plain loop,
// in alternating blocks; returns the time of each side.
struct SideBySide {
    Clock::duration raiseTime{}, loopTime{};
    long allocations = 0;
    long raises = 0;
    bool raiseFirst = true;

    void Run(const BenchChannel& channel, const std::vector<PlainEntry>& plain, int block) {
        auto runRaises = [&] {
            const long before = pd::testing::AllocationCount();
            const auto t0 = Clock::now();
            for (int k = 0; k < block; ++k) {
                const int i = k;
                const float f = static_cast<float>(k) * 0.5f;
                channel.Raise(i, f);
                benchmark::ClobberMemory();
            }
            raiseTime += Clock::now() - t0;
            allocations += pd::testing::AllocationCount() - before;
        };
        auto runLoop = [&] {
            const auto t0 = Clock::now();
            for (int k = 0; k < block; ++k) {
                const int i = k;
                const float f = static_cast<float>(k) * 0.5f;
                for (const PlainEntry& e : plain) e.fn(e.instance, i, f);
                benchmark::ClobberMemory();
            }
            loopTime += Clock::now() - t0;
        };
        // Alternate which side goes first so neither always follows the other.
        if (raiseFirst) {
            runRaises();
            runLoop();
        } else {
            runLoop();
            runRaises();
        }
        raiseFirst = !raiseFirst;
        raises += block;
    }

    double RaiseNs() const { return Ns(raiseTime).count() / static_cast<double>(raises); }
    double LoopNs() const { return Ns(loopTime).count() / static_cast<double>(raises); }
};

// Raises per timed block: about 4096 handler calls, so the clock reads
// around a block are noise.
int BlockFor(int subscribers) { return subscribers >= 64 ? 64 : 4096 / subscribers; }

// --- benchmarks ---------------------------------------------------------------------

void BM_Raise(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BenchChannel channel{"Bench.Raised"};
    Receivers receivers(n, channel);
    benchmark::DoNotOptimize(receivers.plain.data());
    const int block = BlockFor(n);

    SideBySide run;
    for (auto _ : state) run.Run(channel, receivers.plain, block);

    state.counters["raise_ns"] = run.RaiseNs();
    state.counters["loop_ns"] = run.LoopNs();
    state.counters["ratio"] = run.RaiseNs() / run.LoopNs();
    state.counters["allocs_per_raise"] = static_cast<double>(run.allocations) / static_cast<double>(run.raises);
    state.SetItemsProcessed(run.raises * n);
    if (receivers.TotalCalls() != 2L * n * run.raises)
        state.SkipWithError("the raises and the plain loop did not make the same calls");
    else if (run.allocations != 0)
        state.SkipWithError("a raise allocated on the heap");
}
BENCHMARK(BM_Raise)->ArgName("subscribers")->Arg(1)->Arg(8)->Arg(64);

// Renders every raise and drops the line.
class DiscardingSink final : public pd::ChannelTraceSink {
public:
    void Write(const pd::ChannelBase&, std::string_view argsJson) override {
        benchmark::DoNotOptimize(argsJson.data());
    }
};

void BM_RaiseTrace(benchmark::State& state) {
    const bool tracing = state.range(0) != 0;
    BenchChannel channel{"Bench.Traced"};
    Smoother receiver;
    channel.Subscribe<&Smoother::OnValue>(&receiver);
    // The channel's own list: its no-op first entry, then the handler.
    const std::vector<PlainEntry> plain{{nullptr, &PlainNoOp}, {&receiver, &Trampoline<&Smoother::OnValue, Smoother>}};
    benchmark::DoNotOptimize(plain.data());
    DiscardingSink sink;
    if (tracing) pd::ChannelTrace::Install(&sink, true);

    SideBySide run;
    for (auto _ : state) run.Run(channel, plain, 4096);

    if (tracing) pd::ChannelTrace::Uninstall();
    state.counters["raise_ns"] = run.RaiseNs();
    state.counters["loop_ns"] = run.LoopNs();
    state.counters["extra_ns"] = run.RaiseNs() - run.LoopNs();
    state.counters["ratio"] = run.RaiseNs() / run.LoopNs();
    if (receiver.calls != 2L * run.raises)
        state.SkipWithError("the raises and the plain loop did not make the same calls");
    else if (!tracing && run.allocations != 0)
        state.SkipWithError("a raise allocated on the heap");
}
BENCHMARK(BM_RaiseTrace)->ArgName("on")->Arg(0)->Arg(1);

// Subscribes the other receivers when they are absent and unsubscribes them
// when present: every raise changes the list it is running over.
struct Toggler {
    BenchChannel* channel = nullptr;
    std::vector<Accumulator>* others = nullptr;
    long changes = 0;
    [[gnu::noipa]] void OnValue(int, float) {
        for (Accumulator& o : *others) {
            if (channel->IsSubscribed<&Accumulator::OnValue>(&o))
                channel->Unsubscribe<&Accumulator::OnValue>(&o);
            else
                channel->Subscribe<&Accumulator::OnValue>(&o);
            ++changes;
        }
    }
};

void BM_RaiseWithChange(benchmark::State& state) {
    const int changesPerRaise = static_cast<int>(state.range(0));
    BenchChannel channel{"Bench.Changed"};
    Receivers receivers(8, channel);
    std::vector<Accumulator> others(static_cast<std::size_t>(changesPerRaise));
    Toggler toggler{&channel, &others};
    channel.Subscribe<&Toggler::OnValue>(&toggler);
    // Two raises first, so the list has grown to hold everyone.
    channel.Raise(0, 0.0f);
    channel.Raise(0, 0.0f);
    toggler.changes = 0;

    long allocations = 0;
    for (auto _ : state) {
        const long before = pd::testing::AllocationCount();
        channel.Raise(1, 0.5f);
        allocations += pd::testing::AllocationCount() - before;
        benchmark::ClobberMemory();
    }

    const double perChange =
        toggler.changes ? static_cast<double>(allocations) / static_cast<double>(toggler.changes) : 0.0;
    state.counters["allocs_per_change"] = perChange;
    if (perChange > 1.0) state.SkipWithError("a change made during a raise allocated more than once");
}
BENCHMARK(BM_RaiseWithChange)->ArgName("changes")->Arg(1)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
