#pragma once
// Everything the command line decides about one run of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace pd {

/// The folder of the preferences file under the user's config folder.
inline constexpr const char* kAppFolderName = "paintduel";

struct RunOptions {
    /// --headless: no window, fixed delta time. Without it the game opens a
    /// window; where there is no display it says so and exits 1.
    bool headless = false;
    /// --dt: seconds per frame, from RunLimits::kMinDeltaTime to 1/3 (the engine's cap).
    float deltaTime = 1.0f / 60.0f;
    /// --frames: stop after this many frames (0 … RunLimits::kMaxFrames).
    std::optional<long> frames;
    /// --seconds: stop after this much game time (0 … RunLimits::kMaxSeconds).
    std::optional<double> seconds;
    /// --seed: seeds the shared random generator; none seeds from entropy.
    std::optional<uint64_t> seed;
    /// --prefs: the preferences file (a regular file, a link to one, or a new
    /// name); empty uses the store's default path.
    std::string prefsPath;
    /// The content folder: --content, else $PD_CONTENT_DIR, else the
    /// installed share/paintduel/content next to the executable, else the
    /// source tree's content/. Always filled in by the parser.
    std::string contentDir;
    /// --script: the input script (readable when parsing succeeded).
    std::string scriptPath;
    /// --trace: one JSON line per channel raise; empty for no trace.
    std::string tracePath;
    /// --trace-all: the trace also carries the per-tick channels.
    bool traceAll = false;
    /// --analytics: one JSON line per analytics event; written by the game.
    std::string analyticsPath;
    /// --remote-config: remote values and fetch behaviour of the SDK stand-in.
    std::string remoteConfigPath;
    /// --log: a copy of the log.
    std::string logPath;
    /// --autoplay: the built-in player plays this many stages (1 or more).
    std::optional<int> autoplayStages;
    /// --screen WxH, in pixels. A window without --screen is 450 × 800.
    int screenWidth = 720;
    int screenHeight = 1280;
    bool screenGiven = false;
    /// --screenshot: a PNG of the last frame, written at exit where a renderer exists.
    std::string screenshotPath;
    /// --screenshot-every-phase: with --autoplay, a folder that receives one
    /// PNG per phase (menu, painting, reveal, judging, result) of every stage
    /// played; made when missing (its parent must exist).
    std::string phaseScreenshotDir;
    /// --print-live: log the live objects and channel subscriptions at the
    /// start of every stage (LiveCountReporter.h).
    bool printLive = false;
    /// --record: windowed runs write their live input here as an input script.
    std::string recordPath;
    /// --scene: the first scene ("Loading", which goes on to "Main"; tests
    /// may start "Main" itself).
    std::string startScene = "Loading";
};

}  // namespace pd
