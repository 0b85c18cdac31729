// Cost of a UI hit test (EventSystem::RaycastUi) as the scene grows.
//
//   BM_UiHitTest/world:N  a UI the size of the game's (a canvas of 7 windows,
//                 each a group with a backdrop and 4 image buttons with
//                 labels, 78 objects) beside a 3D world of N objects with
//                 3 components each. Every hit test probes one of 16 points
//                 spread over the screen. Two sides take turns in blocks:
//                   kept     the tree is unchanged between hit tests, so the
//                            list of UI objects gathered once is reused;
//                   rebuilt  an unrelated 3D object is switched off and on
//                            again before each hit test, so every hit test
//                            gathers the list afresh (walking the whole
//                            scene, as a hit test did before the list was
//                            kept).
//                 Both sides probe the same points in the same order and
//                 must hit the same objects. Counters: "kept_ns" and
//                 "rebuilt_ns" per hit test, "ratio" (kept / rebuilt),
//                 "allocs_per_test" of the kept side (must be 0).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindows = 7;
constexpr int kButtonsPerWindow = 4;
constexpr int kPoints = 16;
constexpr int kBlockTests = 64;  // hit tests per timed block

/// A plain 3D component: what fills the world beside the UI.
class Prop : public pd::Component {
    PD_COMPONENT(Prop)
public:
    float value = 0;
};

class Spin : public pd::Component {
    PD_COMPONENT(Spin)
public:
    float speed = 1;
};

pd::RectTransform& AddRect(pd::GameObject& o, pd::Vec2 anchorMin, pd::Vec2 anchorMax, pd::Vec2 size,
                           pd::Vec2 position) {
    auto& rt = o.AddComponent<pd::RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return rt;
}

/// The scene: the UI described above and `worldObjects` 3D objects.
void BuildScene(pd::Scene& scene, int worldObjects) {
    pd::GameObject& world = scene.CreateObject("World");
    for (int i = 0; i < worldObjects; ++i) {
        pd::GameObject& o = world.CreateChild("Prop" + std::to_string(i));
        o.AddComponent<Prop>();
        o.AddComponent<Spin>();
        o.AddComponent<Prop>();
    }
    pd::GameObject& canvas = scene.CreateObject("UI");
    canvas.AddComponent<pd::Canvas>();
    for (int w = 0; w < kWindows; ++w) {
        pd::GameObject& window = canvas.CreateChild("Window" + std::to_string(w));
        AddRect(window, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto& group = window.AddComponent<pd::CanvasGroup>();
        // Only the last window takes input, as when one screen is open.
        group.blocksRaycasts = w == kWindows - 1;
        pd::GameObject& backdrop = window.CreateChild("Backdrop");
        AddRect(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        backdrop.AddComponent<pd::Image>().raycastTarget = false;
        for (int b = 0; b < kButtonsPerWindow; ++b) {
            pd::GameObject& button = window.CreateChild("Button" + std::to_string(w) + "_" + std::to_string(b));
            AddRect(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, -450.0f + 300.0f * static_cast<float>(b)});
            button.AddComponent<pd::Image>();
            button.AddComponent<pd::Button>();
            pd::GameObject& label = button.CreateChild("Label");
            AddRect(label, {0, 0}, {1, 1}, {0, 0}, {0, 0});
            label.AddComponent<pd::TextLabel>().text = "Button";
        }
    }
}

void BM_UiHitTest(benchmark::State& state) {
    pd::Engine engine;
    pd::EventSystem events;
    pd::Screen::SetSize(720, 1280);
    pd::SceneManager::Register("Bench", [&](pd::Scene& s) {
        BuildScene(s, static_cast<int>(state.range(0)));
        return true;
    });
    pd::SceneManager::LoadScene("Bench");
    pd::SceneManager::ApplyPendingLoad();
    const pd::Scene& scene = *pd::SceneManager::activeScene();
    pd::GameObject& unrelated = *scene.Find("Prop0");

    std::vector<pd::Vec2> points;
    for (int i = 0; i < kPoints; ++i)
        points.push_back({45.0f + 90.0f * static_cast<float>(i % 8), 160.0f + 160.0f * static_cast<float>(i / 2)});
    std::vector<const pd::GameObject*> keptHits, rebuiltHits;

    Clock::duration keptTime{}, rebuiltTime{};
    long allocations = 0, tests = 0;
    int next = 0;
    bool keptFirst = true;
    auto runKept = [&] {
        const long before = pd::testing::AllocationCount();
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlockTests; ++i) {
            const pd::GameObject* hit = pd::EventSystem::RaycastUi(scene, points[(next + i) % kPoints]).object;
            benchmark::DoNotOptimize(hit);
            if (keptHits.size() < kPoints) keptHits.push_back(hit);
        }
        keptTime += Clock::now() - t0;
        allocations += pd::testing::AllocationCount() - before;
    };
    auto runRebuilt = [&] {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlockTests; ++i) {
            unrelated.SetActive(false);
            unrelated.SetActive(true);
            const pd::GameObject* hit = pd::EventSystem::RaycastUi(scene, points[(next + i) % kPoints]).object;
            benchmark::DoNotOptimize(hit);
            if (rebuiltHits.size() < kPoints) rebuiltHits.push_back(hit);
        }
        rebuiltTime += Clock::now() - t0;
    };
    // Warm up: both sides once, so every reused buffer has its final size.
    runRebuilt();
    runKept();
    keptTime = rebuiltTime = {};
    allocations = 0;
    for (auto _ : state) {
        if (keptFirst) {
            runKept();
            runRebuilt();
        } else {
            runRebuilt();
            runKept();
        }
        keptFirst = !keptFirst;
        next = (next + kBlockTests) % kPoints;
        tests += kBlockTests;
    }

    using Ns = std::chrono::duration<double, std::nano>;
    const double keptNs = Ns(keptTime).count() / static_cast<double>(tests);
    const double rebuiltNs = Ns(rebuiltTime).count() / static_cast<double>(tests);
    state.counters["kept_ns"] = keptNs;
    state.counters["rebuilt_ns"] = rebuiltNs;
    state.counters["ratio"] = keptNs / rebuiltNs;
    state.counters["allocs_per_test"] = static_cast<double>(allocations) / static_cast<double>(tests);
    pd::SceneManager::UnloadActive();
    if (keptHits != rebuiltHits)
        state.SkipWithError("the kept and the rebuilt list hit different objects: they did not do the same work");
    else if (allocations != 0)
        state.SkipWithError("a hit test on an unchanged tree allocated on the heap");
}

BENCHMARK(BM_UiHitTest)->ArgName("world")->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
