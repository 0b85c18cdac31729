/*
 * Loads the .json and .wav clips of the audio folder, takes their samples, and writes each as a
 * WAV file with a printed line of measurements. A clip that fails to load is counted and skipped,
 * so one run reports them all, while a failed write ends the run at once.
 */
#include "apps/contentgen/SoundDump.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClipFiles.h"

namespace pd {

int DumpSounds(const std::string& contentDir, const std::string& outDir) {
    namespace fs = std::filesystem;
    const fs::path audioDir = fs::path(contentDir) / "audio";
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(audioDir, ec))
        if (entry.path().extension() == ".json" || entry.path().extension() == ".wav") files.push_back(entry.path());
    // A folder that cannot be opened makes the loop above run zero times, and is told apart from
    // an empty one here.
    if (ec) {
        std::fprintf(stderr, "paintduel-contentgen: %s: cannot read the folder (%s)\n", audioDir.c_str(),
                     ec.message().c_str());
        return 3;
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "paintduel-contentgen: %s: cannot create the folder (%s)\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    int bad = 0;
    for (const fs::path& file : files) {
        std::string error;
        auto clip = LoadAudioClipFile(file.string(), &error);
        if (!clip) {
            std::fprintf(stderr, "paintduel-contentgen: %s\n", error.c_str());
            ++bad;
            continue;
        }
        // The clock covers samples() alone, not loading, encoding or writing.
        const auto start = std::chrono::steady_clock::now();
        const std::vector<int16_t>& samples = clip->samples();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        const std::vector<uint8_t> wav = clip->EncodeWav();
        const fs::path out = fs::path(outDir) / (clip->name + ".wav");
        std::ofstream stream(out, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // Closed before the test, so that a failure while flushing the last bytes is seen too.
        stream.close();
        if (!stream) {
            std::fprintf(stderr, "paintduel-contentgen: %s: cannot write the file\n", out.c_str());
            return 1;
        }
        // A peak of 16384 gives 20·log10(0.5), about -6.0 dBFS. Silence skips the logarithm of
        // zero and prints as minus infinity.
        const double peakDb = peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -INFINITY;
        std::printf("%-16s %7.3f s  %s  peak %6.1f dBFS  rendered in %6.1f ms  -> %s\n", clip->name.c_str(),
                    clip->length(), clip->channels == 2 ? "stereo" : "mono  ", peakDb, ms, out.c_str());
    }
    return bad ? 3 : 0;
}

}  // namespace pd
