// Cost of the engine's frame tick against the same work done by hand.
//
//   BM_Frame      Engine::Frame(dt) on a live scene of 300 components of six
//                 types (attached in a shuffled, mixed order on 100 objects)
//                 against one pass over per-type arrays holding the same
//                 data and running the same arithmetic, called directly.
//                 The frame also carries what a game's scheduler usually
//                 holds: a routine that waits one frame at a time and a
//                 delayed call not yet due (no work of their own).
//                 Counters: "engine_ns" and "arrays_ns" per frame, "ratio"
//                 (goal <= 2), "allocs_per_frame" (must be 0 after warm-up).
//   BM_RunTicks   the same, with Scene::RunTicks() alone on the engine side
//                 (no time, input, starts, scheduler or end-of-frame work).
//
// Both sides run in alternating blocks inside one benchmark, so the ratio
// does not depend on the order the benchmarks run in
// (--benchmark_enable_random_interleaving). Both start from identical data
// and take identical steps; at the end their states must agree exactly,
// which shows they did the same work.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "tests/support/AllocationCounter.h"

// --- the per-tick work, shared by both sides ----------------------------------------

namespace {

using pd::Vec3;
using Clock = std::chrono::steady_clock;

constexpr float kDeltaTime = 1.0f / 60.0f;
constexpr int kPerType = 50;  // 6 types: 300 components
constexpr int kRoots = 20;    // each with 4 children: 100 objects
constexpr int kChildrenPerRoot = 4;
constexpr int kWarmUpFrames = 8;
constexpr int kBlockFrames = 8;  // frames per timed block

// The work below mirrors the game's own ticks: an appear curve, a tool
// move with its tilt, a button fade with its pulse, a blend-shape ease, a
// burst counter, a bend that relaxes.

const pd::AnimationCurve& AppearCurve() {
    static const pd::AnimationCurve curve({{0, 0, 0, 6}, {0.25f, 1.15f, 0, 0}, {0.4f, 1, 0, 0}});
    return curve;
}

// A looping timer whose value follows an appear curve and a clamped lerp.
struct TimerData {
    float elapsed, duration, from, to, value;
    void Step(float dt) {
        elapsed += dt;
        if (elapsed > duration) elapsed -= duration;
        value = pd::Lerp(from, to, pd::Clamp01(elapsed / duration)) * AppearCurve().Evaluate(elapsed);
    }
    bool operator==(const TimerData&) const = default;
};

// Moves a position, bounces it inside a box and tilts by where it is.
struct NudgeData {
    Vec3 velocity;
    float bound;
    pd::Quat tilt;
    Vec3 Step(Vec3 p, float dt) {
        p += velocity * dt;
        if (p.x > bound || p.x < -bound) velocity.x = -velocity.x;
        if (p.y > bound || p.y < -bound) velocity.y = -velocity.y;
        const float pitch = pd::Lerp(-8.0f, 8.0f, pd::InverseLerp(-bound, bound, p.y));
        const float roll = pd::Lerp(12.0f, -12.0f, pd::InverseLerp(-bound, bound, p.x));
        tilt = pd::Quat::Euler(pitch, 0, roll);
        return p;
    }
    bool operator==(const NudgeData&) const = default;
};

// Fades an alpha in and out, and a colour towards white with a pulse.
struct FadeData {
    float alpha, speed, direction;
    pd::Color tint;
    float pulse, clock;
    void Step(float dt) {
        alpha = pd::Clamp01(alpha + direction * speed * dt);
        if (alpha <= 0.0f || alpha >= 1.0f) direction = -direction;
        tint = pd::Lerp(tint, pd::Color{1, 1, 1, alpha}, dt * 2.0f);
        clock += dt;
        pulse = 1.0f + std::fabs(std::sin(2.0f * clock) * 0.1f);
    }
    bool operator==(const FadeData&) const = default;
};

// Eases a blend-shape weight (0 … 100) towards a target that flips on arrival.
struct WeightEaseData {
    float weight, target, sharpness;
    void Step(float dt) {
        weight += (target - weight) * pd::Clamp01(sharpness * dt);
        if (std::fabs(target - weight) < 0.5f) target = 100.0f - target;
    }
    bool operator==(const WeightEaseData&) const = default;
};

// Counts frames and fires every `period` frames.
struct CounterData {
    int count, period, fired;
    void Step() {
        if (++count >= period) {
            count = 0;
            ++fired;
        }
    }
    bool operator==(const CounterData&) const = default;
};

// Integrates a rate into a running sum that relaxes towards zero.
struct AccumulateData {
    Vec3 sum, rate;
    int samples;
    void Step(float dt) {
        sum += rate * dt;
        sum = pd::Lerp(sum, Vec3{}, dt * 0.5f);
        if (sum.Length() > 1.0f) sum = sum.Normalized();
        ++samples;
    }
    bool operator==(const AccumulateData&) const = default;
};

struct NudgeItem {
    Vec3 position;
    NudgeData data;
    bool operator==(const NudgeItem&) const = default;
};

// --- the engine side -----------------------------------------------------------------

class BenchTimer final : public pd::Component {
    PD_COMPONENT(BenchTimer)
public:
    explicit BenchTimer(const TimerData& d) : data(d) {}
    TimerData data;

protected:
    void OnTick() override { data.Step(pd::Time::deltaTime()); }
};

class BenchNudge final : public pd::Component {
    PD_COMPONENT(BenchNudge)
public:
    explicit BenchNudge(const NudgeData& d) : data(d) {}
    NudgeData data;

protected:
    void OnTick() override {
        pd::Transform& t = transform();
        t.SetLocalPosition(data.Step(t.localPosition(), pd::Time::deltaTime()));
    }
};

class BenchFade final : public pd::Component {
    PD_COMPONENT(BenchFade)
public:
    explicit BenchFade(const FadeData& d) : data(d) {}
    FadeData data;

protected:
    void OnTick() override { data.Step(pd::Time::deltaTime()); }
};

class BenchWeightEase final : public pd::Component {
    PD_COMPONENT(BenchWeightEase)
public:
    explicit BenchWeightEase(const WeightEaseData& d) : data(d) {}
    WeightEaseData data;

protected:
    void OnTick() override { data.Step(pd::Time::deltaTime()); }
};

class BenchCounter final : public pd::Component {
    PD_COMPONENT(BenchCounter)
public:
    explicit BenchCounter(const CounterData& d) : data(d) {}
    CounterData data;

protected:
    void OnTick() override { data.Step(); }
};

class BenchAccumulate final : public pd::Component {
    PD_COMPONENT(BenchAccumulate)
public:
    explicit BenchAccumulate(const AccumulateData& d) : data(d) {}
    AccumulateData data;

protected:
    void OnTick() override { data.Step(pd::Time::deltaTime()); }
};

// --- the hand-written side -------------------------------------------------------------

struct Arrays {
    std::vector<TimerData> timers;
    std::vector<NudgeItem> nudges;
    std::vector<FadeData> fades;
    std::vector<WeightEaseData> weights;
    std::vector<CounterData> counters;
    std::vector<AccumulateData> accumulators;

    void Step(float dt) {
        for (auto& d : timers) d.Step(dt);
        for (auto& n : nudges) n.position = n.data.Step(n.position, dt);
        for (auto& d : fades) d.Step(dt);
        for (auto& d : weights) d.Step(dt);
        for (auto& d : counters) d.Step();
        for (auto& d : accumulators) d.Step(dt);
    }
};

// A fixed, machine-independent sequence.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    float Unit() { return static_cast<float>(Next()) / 16777216.0f; }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
};

template <class T>
void Shuffle(std::vector<T>& v, Lcg& rng) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[rng.Next() % i]);
}

Arrays MakeArrays() {
    Arrays a;
    Lcg rng{2024};
    for (int i = 0; i < kPerType; ++i) {
        const float duration = rng.Range(0.5f, 3.0f);
        a.timers.push_back({rng.Range(0.0f, duration), duration, rng.Range(-1, 0), rng.Range(1, 2), 0});
        a.nudges.push_back({{rng.Range(-1, 1), rng.Range(-1, 1), 0},
                            {{rng.Range(-2, 2), rng.Range(-2, 2), rng.Range(-0.1f, 0.1f)}, rng.Range(1, 3)}});
        a.fades.push_back({rng.Unit(), rng.Range(0.5f, 4.0f), rng.Unit() < 0.5f ? -1.0f : 1.0f});
        a.weights.push_back({rng.Range(0, 100), rng.Unit() < 0.5f ? 0.0f : 100.0f, rng.Range(2, 12)});
        a.counters.push_back({0, 2 + static_cast<int>(rng.Next() % 30), 0});
        a.accumulators.push_back({{0, 0, 0}, {rng.Range(-3, 3), rng.Range(-3, 3), rng.Range(-3, 3)}, 0});
    }
    return a;
}

// A live scene holding the same data as `a`, each type's components in the
// same order as its array, the types mixed and the owners shuffled.
struct EngineScene {
    std::vector<BenchTimer*> timers;
    std::vector<BenchNudge*> nudges;
    std::vector<BenchFade*> fades;
    std::vector<BenchWeightEase*> weights;
    std::vector<BenchCounter*> counters;
    std::vector<BenchAccumulate*> accumulators;

    explicit EngineScene(const Arrays& a) {
        pd::SceneManager::Adopt(std::make_unique<pd::Scene>("Bench"));
        pd::Scene& scene = *pd::SceneManager::activeScene();
        scene.GoLive();

        std::vector<pd::GameObject*> objects;
        for (int r = 0; r < kRoots; ++r) {
            pd::GameObject& root = scene.CreateObject("Root");
            objects.push_back(&root);
            for (int c = 0; c < kChildrenPerRoot; ++c) objects.push_back(&root.CreateChild("Child"));
        }
        // Attach order: the six types shuffled together. Owners: every object
        // carries three components; a nudge moves its object's transform, so
        // each nudge gets an object of its own.
        const int total = 6 * kPerType;
        std::vector<int> types;
        for (int i = 0; i < total; ++i) types.push_back(i % 6);
        Lcg rng{77};
        Shuffle(types, rng);
        std::vector<pd::GameObject*> order = objects;
        Shuffle(order, rng);
        std::vector<pd::GameObject*> nudgeOwners(order.begin(), order.begin() + kPerType);
        std::vector<pd::GameObject*> otherOwners;
        for (std::size_t i = 0; i < order.size(); ++i)
            for (int slot = i < nudgeOwners.size() ? 1 : 0; slot < 3; ++slot) otherOwners.push_back(order[i]);
        Shuffle(otherOwners, rng);

        std::size_t next[6] = {}, nextOther = 0;
        for (int type : types) {
            const std::size_t k = next[type]++;
            pd::GameObject& o = type == 1 ? *nudgeOwners[k] : *otherOwners[nextOther++];
            switch (type) {
                case 0:
                    timers.push_back(&o.AddComponent<BenchTimer>(a.timers[k]));
                    break;
                case 1:
                    o.transform().SetLocalPosition(a.nudges[k].position);
                    nudges.push_back(&o.AddComponent<BenchNudge>(a.nudges[k].data));
                    break;
                case 2:
                    fades.push_back(&o.AddComponent<BenchFade>(a.fades[k]));
                    break;
                case 3:
                    weights.push_back(&o.AddComponent<BenchWeightEase>(a.weights[k]));
                    break;
                case 4:
                    counters.push_back(&o.AddComponent<BenchCounter>(a.counters[k]));
                    break;
                default:
                    accumulators.push_back(&o.AddComponent<BenchAccumulate>(a.accumulators[k]));
                    break;
            }
        }
    }
    ~EngineScene() { pd::SceneManager::UnloadActive(); }
    EngineScene(const EngineScene&) = delete;
    EngineScene& operator=(const EngineScene&) = delete;

    /// True when every component holds exactly the data of its array twin.
    bool SameStateAs(const Arrays& a) const {
        for (std::size_t k = 0; k < static_cast<std::size_t>(kPerType); ++k) {
            const NudgeItem n{nudges[k]->gameObject().transform().localPosition(), nudges[k]->data};
            if (!(timers[k]->data == a.timers[k]) || !(n == a.nudges[k]) || !(fades[k]->data == a.fades[k]) ||
                !(weights[k]->data == a.weights[k]) || !(counters[k]->data == a.counters[k]) ||
                !(accumulators[k]->data == a.accumulators[k]))
                return false;
        }
        return true;
    }
};

// --- benchmarks ---------------------------------------------------------------------

pd::Routine EveryFrame() {
    for (;;) co_await pd::WaitForSeconds(0);
}

enum class EngineSide { Frame, RunTicks };

void BenchAgainstArrays(benchmark::State& state, EngineSide side) {
    pd::Engine engine;
    Arrays arrays = MakeArrays();
    EngineScene live(arrays);
    pd::Scene& scene = *pd::SceneManager::activeScene();
    // Read through a volatile so the hand-written side cannot fold the step
    // into its arithmetic. (DoNotOptimize on a float lvalue is miscompiled by
    // GCC 12 with this benchmark version: the value is lost.)
    static volatile float deltaTimeSource = kDeltaTime;
    const float dt = deltaTimeSource;
    benchmark::DoNotOptimize(arrays);

    if (side == EngineSide::Frame) {
        pd::Scheduler::Start(live.timers[0], EveryFrame());
        pd::Scheduler::Invoke(live.timers[1], 1e6f, [] {});
    }

    // The first frame starts every component; after a few frames every list
    // the frame touches has reached its final size.
    for (int f = 0; f < kWarmUpFrames; ++f) {
        engine.Frame(dt);
        arrays.Step(dt);
    }

    Clock::duration engineTime{}, arraysTime{};
    long allocations = 0, frames = 0;
    bool engineFirst = true;
    auto runEngine = [&] {
        const long before = pd::testing::AllocationCount();
        const auto t0 = Clock::now();
        for (int f = 0; f < kBlockFrames; ++f) {
            if (side == EngineSide::Frame)
                engine.Frame(dt);
            else
                scene.RunTicks();
            benchmark::ClobberMemory();
        }
        engineTime += Clock::now() - t0;
        allocations += pd::testing::AllocationCount() - before;
    };
    auto runArrays = [&] {
        const auto t0 = Clock::now();
        for (int f = 0; f < kBlockFrames; ++f) {
            arrays.Step(dt);
            benchmark::ClobberMemory();
        }
        arraysTime += Clock::now() - t0;
    };
    for (auto _ : state) {
        // Alternate which side goes first so neither always runs on a cache
        // the other has just warmed.
        if (engineFirst) {
            runEngine();
            runArrays();
        } else {
            runArrays();
            runEngine();
        }
        engineFirst = !engineFirst;
        frames += kBlockFrames;
    }

    using Ns = std::chrono::duration<double, std::nano>;
    const double engineNs = Ns(engineTime).count() / static_cast<double>(frames);
    const double arraysNs = Ns(arraysTime).count() / static_cast<double>(frames);
    state.counters["engine_ns"] = engineNs;
    state.counters["arrays_ns"] = arraysNs;
    state.counters["ratio"] = engineNs / arraysNs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetItemsProcessed(frames * 6 * kPerType);
    if (!live.SameStateAs(arrays))
        state.SkipWithError("the engine and the arrays ended in different states: they did not do the same work");
    else if (allocations != 0)
        state.SkipWithError("the engine allocated on the heap in steady-state frames");
}

void BM_Frame(benchmark::State& state) { BenchAgainstArrays(state, EngineSide::Frame); }
void BM_RunTicks(benchmark::State& state) { BenchAgainstArrays(state, EngineSide::RunTicks); }

BENCHMARK(BM_Frame);
BENCHMARK(BM_RunTicks);

}  // namespace

BENCHMARK_MAIN();
