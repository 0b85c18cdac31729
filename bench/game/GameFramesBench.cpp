// Frames per second of headless play in the real "Main" scene, and what
// the headless start-up costs.
//
// Every benchmark boots the game the way `paintduel --headless` does
// (content/ loaded and validated by BootGame, the scene built by the game's
// own builders, the event and audio systems of the headless runner, an
// in-memory preferences store starting at stage 0, the shared random
// generator seeded with 1, a 720 × 1280 screen) and steps frames of 1/60 s.
// Boot and the first frame are outside the timed part.
//
//   BM_AutoplayStage   the built-in autoplay player (--autoplay): one
//                      iteration is one whole stage played to its end
//                      (start, two strokes with a colour change, finish, two
//                      taps through the reveal, the judges' five votes,
//                      continue), about 1340 frames, 630 of them stroking the
//                      canvas (the brush armed after each stroke's first
//                      0.75 s). A fixed 8 iterations walk through the first 8
//                      display items, so every run does the same work.
//   BM_PaintingFrames  one endless stroke: the pointer held down on the
//                      canvas and moving in a circle, the brush armed; one
//                      iteration is 60 frames of painting.
//   BM_IdleMain        the main menu with no input; one iteration is 60
//                      frames.
//   BM_HeadlessStartUp one iteration is a whole start-up: the content
//                      loaded and validated, the scene built and bound,
//                      and its first frame (the first stage spawned, the
//                      theme started on the null output); the shutdown
//                      after it is not timed. The goal is under 10 ms.
//
// Counter "fps" (the frame benchmarks): frames per second of CPU time. The autoplay and stroke
// benchmarks check that they did their work (stages played, canvas pixels
// changed) and report an error otherwise. The baseline is another build of
// the same benchmark: run each build's binary in turn, several times, with
// --benchmark_repetitions and --benchmark_enable_random_interleaving.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/input/ClickTargets.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/devtools/AutoplayPlayer.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/support/GameSession.h"

namespace {

using namespace pd;
// The game scene itself, without the loading screen before it, seeded with 1.
using pd::testing::GameSession;

constexpr int kBlockFrames = 60;

/// Pixel version of the player's canvas; 0 when there is none.
uint64_t CanvasVersion() {
    Scene* scene = SceneManager::activeScene();
    GameObject* canvas = scene ? scene->Find("PlayerCanvas") : nullptr;
    PaintableTexture* paint = canvas ? canvas->GetComponent<PaintableTexture>() : nullptr;
    return paint && paint->texture() ? paint->texture()->version() : 0;
}

/// Taps the start button, then holds the pointer down on the canvas and
/// moves it in a circle of 150 px, one turn every 2 s, for ever.
class EndlessStroke : public InputSource {
public:
    void Poll(RawInput& out) override {
        using Event = RawInput::PointerEventType;
        const float now = Time::time();
        if (_releaseNext) {
            out.pointerEvents.push_back({Event::Up, _position});
            _releaseNext = false;
            return;
        }
        if (_startTappedAt < 0) {
            if (now < 0.6f) return;
            if (auto at = ClickTargets::Find("StartGameButton")) {
                _position = *at;
                out.pointerEvents.push_back({Event::Down, _position});
                _releaseNext = true;
                _startTappedAt = now;
            }
            return;
        }
        if (now < _startTappedAt + 0.6f) return;
        const Vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.55f};
        const float a = Mathf::PI * (now - _startTappedAt);
        _position = centre + Vec2{150.0f * std::cos(a), 150.0f * std::sin(a)};
        out.pointerEvents.push_back({_down ? Event::Move : Event::Down, _position});
        if (!_down) _downAt = now;
        _down = true;
    }

    /// True once the pointer has been held long enough to arm the brush.
    bool painting() const { return _down && Time::time() > _downAt + 1.0f; }

private:
    float _startTappedAt = -1;
    float _downAt = 0;
    bool _down = false;
    bool _releaseNext = false;
    Vec2 _position{};
};

void SetFps(benchmark::State& state, long frames) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_AutoplayStage(benchmark::State& state) {
    GameSession game;
    if (!game.booted()) return state.SkipWithError("the game did not boot");
    AutoplayPlayer player(1 << 30);
    game.SetInput(&player);
    game.Frame();
    long frames = 0;
    for (auto _ : state) {
        const int target = player.stagesPlayed() + 1;
        long guard = 0;
        while (player.stagesPlayed() < target && ++guard < 100000) game.Frame();
        frames += guard;
        if (player.stagesPlayed() < target) return state.SkipWithError("autoplay did not finish a stage");
    }
    SetFps(state, frames);
}

void BM_PaintingFrames(benchmark::State& state) {
    GameSession game;
    if (!game.booted()) return state.SkipWithError("the game did not boot");
    EndlessStroke stroke;
    game.SetInput(&stroke);
    for (int guard = 0; !stroke.painting() && guard < 1000; ++guard) game.Frame();
    if (!stroke.painting()) return state.SkipWithError("the stroke never started");
    const uint64_t before = CanvasVersion();
    long frames = 0;
    for (auto _ : state) {
        for (int f = 0; f < kBlockFrames; ++f) game.Frame();
        frames += kBlockFrames;
    }
    SetFps(state, frames);
    if (CanvasVersion() == before) state.SkipWithError("no paint reached the canvas");
}

void BM_IdleMain(benchmark::State& state) {
    GameSession game;
    if (!game.booted()) return state.SkipWithError("the game did not boot");
    game.Frame();
    long frames = 0;
    for (auto _ : state) {
        for (int f = 0; f < kBlockFrames; ++f) game.Frame();
        frames += kBlockFrames;
    }
    SetFps(state, frames);
}

void BM_HeadlessStartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<GameSession>();
        if (!game->booted()) return state.SkipWithError("the game did not boot");
        game->Frame();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AutoplayStage)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintingFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleMain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
