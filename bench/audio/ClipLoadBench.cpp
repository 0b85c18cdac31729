// What the game's synthesised clips cost at start-up, against rendering
// them there.
//
//   BM_LoadClipsDeferred  reads and checks every content/audio/*.json and
//                         makes its deferred clip (length known, nothing
//                         rendered): what a start-up pays, headless or not.
//   BM_LoadClipsEager     the same files, each clip then rendered at once:
//                         what a start-up that synthesised eagerly would pay.
//   BM_RenderClip/<name>  load and render of one clip, to see where the
//                         eager time goes (the theme: 48 s of stereo music).
//
// Every iteration starts from the files, so neither side can reuse the
// other's work. Run interleaved:
//   build/release/bench/audio/bench_audio_clips --benchmark_enable_random_interleaving=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClipFiles.h"

namespace {

std::vector<std::string> ClipFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(PD_SOURCE_CONTENT_DIR) + "/audio"))
        if (e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void LoadAll(benchmark::State& state, bool render) {
    const std::vector<std::string> files = ClipFiles();
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const std::string& file : files) {
            std::string error;
            auto clip = pd::LoadAudioClipFile(file, &error);
            if (!clip) {
                state.SkipWithError(error.c_str());
                return;
            }
            if (render) benchmark::DoNotOptimize(clip->samples().data());
            seconds += clip->length();
            benchmark::DoNotOptimize(clip.get());
        }
    }
    state.counters["clips"] = static_cast<double>(files.size());
    state.counters["audio_seconds"] = seconds;
}

void BM_LoadClipsDeferred(benchmark::State& state) { LoadAll(state, false); }
void BM_LoadClipsEager(benchmark::State& state) { LoadAll(state, true); }
BENCHMARK(BM_LoadClipsDeferred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadClipsEager)->Unit(benchmark::kMillisecond);

void BM_RenderClip(benchmark::State& state, const std::string& name) {
    const std::string file = std::string(PD_SOURCE_CONTENT_DIR) + "/audio/" + name + ".json";
    double seconds = 0;
    for (auto _ : state) {
        std::string error;
        auto clip = pd::LoadAudioClipFile(file, &error);
        if (!clip) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(clip->samples().data());
        seconds = clip->length();
    }
    state.counters["audio_seconds"] = seconds;
    state.counters["realtime_x"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RenderClip, theme, std::string("theme"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, stage_success, std::string("stage_success"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderClip, tap_positive, std::string("tap_positive"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
