// Frames of the painting phase, rendered offscreen at 720 × 1280 through EGL
// on Mesa's software renderer, as the desktop and web builds draw them.
//
// Each iteration is one whole game frame: the engine's frame (input, ticks,
// the brush painting the canvas) and the render, finished on the GPU. The
// pointer circles over the canvas with the brush armed, so every frame
// paints. Two ways of getting the canvas to the GPU do the same job:
//   BM_PaintingFrame/DirtyRect    the renderer's way: only the rectangle the
//                                 frame painted is uploaded
//   BM_PaintingFrame/WholeCanvas  baseline: the whole 512 × 512 canvas is
//                                 uploaded every frame
// Run both interleaved:
//   bench_render --benchmark_enable_random_interleaving=true --benchmark_repetitions=3
// Counters: fps (frames per second), draws (draw calls per frame),
// uploadPx (texture pixels uploaded per frame). 600 frames per run
// (PD_BENCH_FRAMES overrides, for the smoke test).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/paintduel/GameFont.h"
#include "engine/app/Engine.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gl/OffscreenRenderer.h"
#include "engine/input/ClickTargets.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/GameBoot.h"
#include "packages/meshpaint/PaintableTexture.h"

namespace pd {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr float kDt = 1.0f / 60.0f;

long FramesPerRun() {
    const char* env = std::getenv("PD_BENCH_FRAMES");
    const long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 600;
}

/// A finger that presses start, then holds on the canvas and circles.
class CirclingFinger : public InputSource {
public:
    void Poll(RawInput& out) override {
        using T = RawInput::PointerEventType;
        ++_frame;
        if (_frame == 30) {
            _start = ClickTargets::Find("StartGameButton").value_or(Vec2{360, 260});
            out.pointerEvents.push_back({T::Down, _start, 0});
        } else if (_frame == 31) {
            out.pointerEvents.push_back({T::Up, _start, 0});
        } else if (_frame == 90) {
            out.pointerEvents.push_back({T::Down, At(), 0});
        } else if (_frame > 90) {
            out.pointerEvents.push_back({T::Move, At(), 0});
        }
    }

private:
    Vec2 At() const {
        const float a = static_cast<float>(_frame) * 0.05f;
        const float r = 140.0f + 60.0f * std::sin(a * 0.37f);
        return {360.0f + r * std::cos(a), 700.0f + r * std::sin(a)};
    }
    long _frame = 0;
    Vec2 _start{};
};

/// The game booted once, in its painting phase, with an offscreen renderer.
struct Session {
    MemoryPreferencesStore prefs;
    EventSystem events;
    AudioSystem audio;
    std::unique_ptr<Engine> engine;
    CirclingFinger finger;
    std::unique_ptr<OffscreenRenderer> offscreen;
    std::unique_ptr<text::TextLayout> font;
    std::string error;

    Session() {
        PlayerPrefs::Use(&prefs);
        engine = std::make_unique<Engine>();
        engine->AddSystem(&events);
        engine->AddSystem(&audio);
        Screen::SetSize(kWidth, kHeight);
        GameOptions options;
        options.contentDir = PD_BENCH_CONTENT_DIR;
        options.headless = false;
        if (BootGame(options) != 0) {
            error = "the content does not load";
            return;
        }
        SceneManager::ApplyPendingLoad();
        engine->SetInputSource(&finger);
        offscreen = OffscreenRenderer::Create(&error);
        if (!offscreen) return;
        font = LoadGameFont(PD_BENCH_CONTENT_DIR);
        offscreen->renderer().SetTextMesher(font.get());
        for (int i = 0; i < 150; ++i) Frame(false);  // into painting, the brush armed
    }
    ~Session() {
        offscreen.reset();
        SceneManager::UnloadActive();
        ShutdownGame();
        engine.reset();
        PlayerPrefs::Use(nullptr);
    }

    void Frame(bool wholeCanvas) {
        engine->Frame(kDt);
        Scene* scene = SceneManager::activeScene();
        if (wholeCanvas)
            if (GameObject* canvas = FindCanvas(*scene))
                if (auto* paint = canvas->GetComponent<PaintableTexture>(); paint && paint->texture())
                    paint->texture()->MarkDirty({0, 0, paint->texture()->width(), paint->texture()->height()});
        offscreen->Render(*scene, kWidth, kHeight);
        offscreen->Finish();
    }

    static GameObject* FindCanvas(Scene& scene) {
        for (const auto& root : scene.roots()) {
            std::vector<PaintableTexture*> found;
            root->GetComponentsInChildren<PaintableTexture>(found);
            if (!found.empty()) return &found.front()->gameObject();
        }
        return nullptr;
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

void BM_PaintingFrame(benchmark::State& state) {
    Session& s = TheSession();
    if (!s.offscreen) {
        state.SkipWithError(("no offscreen renderer: " + s.error).c_str());
        return;
    }
    const bool wholeCanvas = state.range(0) == 1;
    long draws = 0;
    uint64_t uploadedBefore = s.offscreen->renderer().textures().pixelsUploaded();
    for (auto _ : state) {
        s.Frame(wholeCanvas);
        draws += s.offscreen->renderer().stats().drawCalls;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draws"] = static_cast<double>(draws) / frames;
    state.counters["uploadPx"] =
        static_cast<double>(s.offscreen->renderer().textures().pixelsUploaded() - uploadedBefore) / frames;
    state.SetLabel(s.offscreen->context().description() + ", " + std::to_string(s.offscreen->samples()) + "x MSAA");
}

BENCHMARK(BM_PaintingFrame)
    ->ArgName("wholeCanvas")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(FramesPerRun())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace pd

BENCHMARK_MAIN();
