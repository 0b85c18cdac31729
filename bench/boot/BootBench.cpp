// The cost of starting the game through the "Loading" scene, against
// starting the game scene directly as runs did before it existed.
//
// One iteration is one whole start, as `paintduel --headless` does it:
// BootGame loads and validates content/ (the SDK stand-in from
// content/sdk.json, whose fetch completes at once), the first scene is
// loaded before the first frame, and frames of 1/60 s run until the game
// scene's stage controller has spawned the first stage; then the scene is
// unloaded and the game shut down.
//
//   BM_StartToFirstSpawn/direct    --scene Main: the game scene first
//   BM_StartToFirstSpawn/loading   the default: the loading scene sets the
//                                  SDK up, resolves the flags and loads
//                                  "Main" at the end of its first frame
//
// Counter "frames": frames run until the first spawn. Run both in one
// process, interleaved:
//   bench_boot --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/app/Random.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Subscriptions.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/GameBoot.h"
#include "game/stages/StagesControllerChannels.h"

namespace {

using namespace pd;

struct SpawnProbe {
    bool spawned = false;
    void OnSpawn(const int&, StageConfig* const&) { spawned = true; }
};

void BM_StartToFirstSpawn(benchmark::State& state, const char* startScene) {
    long frames = 0;
    for (auto _ : state) {
        MemoryPreferencesStore prefs;
        PlayerPrefs::Use(&prefs);
        EventSystem eventSystem;
        AudioSystem audioSystem;
        Engine engine;
        engine.AddSystem(&eventSystem);
        engine.AddSystem(&audioSystem);
        Random::Seed(1);
        Screen::SetSize(720, 1280);
        SpawnProbe probe;
        Subscriptions subs;
        subs.Add<&SpawnProbe::OnSpawn>(StagesControllerChannels::RequestStageSpawn, &probe);

        GameOptions options;
        options.contentDir = PD_SOURCE_CONTENT_DIR;
        options.startScene = startScene;
        if (BootGame(options) != 0 || !SceneManager::ApplyPendingLoad()) {
            state.SkipWithError("the game did not boot");
            break;
        }
        int n = 0;
        while (!probe.spawned && n < 10) {
            engine.Frame(1.0f / 60.0f);
            ++n;
        }
        if (!probe.spawned) {
            state.SkipWithError("no stage was spawned in 10 frames");
            break;
        }
        frames = n;
        SceneManager::UnloadActive();
        ShutdownGame();
        PlayerPrefs::Use(nullptr);
    }
    state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK_CAPTURE(BM_StartToFirstSpawn, direct, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstSpawn, loading, "Loading")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
