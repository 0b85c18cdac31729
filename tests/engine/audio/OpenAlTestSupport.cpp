/*
 * Helpers for tests that need a real OpenAL device but no sound card. UseOpenAlDriver has to run
 * before a device is opened, since it works through a configuration file and environment
 * variables. SineClip makes audible test clips, and StepRealTime keeps game frames in step with
 * the clock on the wall, which a device follows.
 */
#include "tests/engine/audio/OpenAlTestSupport.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace pd::testing {

void UseOpenAlDriver(const std::string& drivers, const std::string& config) {
    // One file per process: parallel test processes must not rewrite each other's.
    const std::string path = ::testing::TempDir() + "pd_alsoft_" + drivers + "_" + std::to_string(::getpid()) + ".conf";
    // Truncates an earlier file of the same name and closes it within the statement, before
    // ALSOFT_CONF points to it. The extra config text continues the [general] section unless it
    // opens another.
    std::ofstream(path) << "[general]\ndrivers = " << drivers << "\n" << config;
    setenv("ALSOFT_CONF", path.c_str(), 1);
    setenv("ALSOFT_DRIVERS", drivers.c_str(), 1);
}

std::shared_ptr<AudioClip> SineClip(const std::string& name, float hz, float seconds, float amplitude, int channels) {
    const int rate = 44100;
    const int frames = static_cast<int>(seconds * rate);
    // 220 samples, about 5 milliseconds. Gain rises from 0 and falls again at the end, with sample
    // 110 at half amplitude, so the clip does not click.
    const int fade = rate / 200;
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        float g = amplitude;
        if (i < fade) g *= static_cast<float>(i) / fade;
        if (frames - i < fade) g *= static_cast<float>(frames - i) / fade;
        // Fits in 16 bits as long as the amplitude stays between 0 and 1.
        const auto v =
            static_cast<int16_t>(std::lround(32767.0 * g * std::sin(2.0 * 3.14159265358979 * hz * i / rate)));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
    return std::make_shared<AudioClip>(name, rate, channels, std::move(samples));
}

void StepRealTime(SceneFixture& f, float seconds) {
    const auto start = std::chrono::steady_clock::now();
    int frames = std::max(1, static_cast<int>(std::lround(seconds / f.deltaTime())));
    for (int i = 1; i <= frames; ++i) {
        // Each deadline is measured from the start, so delays do not add up: at 60 frames a
        // second, frame 30 is due at 0.5 seconds, and a late frame is followed by shorter waits.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(i * static_cast<double>(f.deltaTime())));
        f.StepFrames(1);
    }
}

}  // namespace pd::testing
