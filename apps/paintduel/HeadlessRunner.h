#pragma once
// One headless run of the game: no window, a fixed delta time, input from a
// script (or the built-in player), a trace and a log file where asked.
//
// Run() in order:
//   1. parses the script (any malformed line: messages on stderr, exit 2);
//      opens the trace and log files (exit 2 when one cannot be written)
//   2. log sinks: stderr always, plus --log; the engine; the shared random
//      generator seeded from --seed, else from entropy (the seed is logged);
//      the screen size; the preferences file (--prefs, else the default
//      path); the event system that delivers clicks; the trace, which also
//      records the sounds started and the haptic pulses played
//      (PlaybackTrace)
//   3. boots the game (GameBoot.h) and loads its first scene (--scene, else
//      "Loading") before the first frame
//   4. runs frames of --dt seconds (or as the script's dt commands or the
//      frame driver say) until the first of: a script quit,
//      Application::Quit(), --frames or --seconds reached, the end of the
//      script (only when neither limit nor --autoplay is given), a click
//      that finds nothing, SIGINT/SIGTERM, or, when nothing else bounds the
//      run, RunLimits::kDefaultCapFrames frames or kDefaultCapSeconds of game
//      time, whichever comes first (for --autoplay N, N times
//      kAutoplayCapSecondsPerStage; never for a windowed run: the window's
//      close button ends it), or the frame driver's end
//   5. writes the screenshot where a hook is set, unloads the scene, shuts
//      the game down, flushes the trace
//
// Exit code: 0 done; 2 script or output error, a malformed --remote-config
// file or an unknown --scene; 3 content error at boot or
// a scene that failed to build; Application::exitCode() when the game quit;
// 1 when a click found nothing or a signal stopped the run.

#include "apps/paintduel/RunOptions.h"
#include "apps/paintduel/ScriptPlayer.h"

namespace pd {

class LiveCountReporter;

/// Drives the frames of a windowed run (DesktopRunner): the live delta time,
/// and the drawing after every frame. Without one the run is headless.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Before each frame, after the script's commands that take no frame.
    /// `dt` holds the delta time the run would use (--dt, or the script's dt
    /// command); a live run replaces it with the measured one. False ends the
    /// run with exit code 0 (the window was closed).
    virtual bool BeforeFrame(float& dt) = 0;
    /// After each frame: draw it, show it, wait for the next.
    virtual void AfterFrame() = 0;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(RunOptions options) : _options(std::move(options)) {}

    /// Saves a frame to a file (the offscreen renderer, where there is one):
    /// used by the script's screenshot command and --screenshot at exit.
    void SetScreenshotHook(ScriptPlayer::ScreenshotHook hook) { _screenshot = std::move(hook); }

    /// Not owned; set before Run(). nullptr (the default): headless.
    void SetFrameDriver(FrameDriver* driver) { _driver = driver; }

    /// Runs the game; returns the process exit code.
    int Run();

    /// Frames run by the last Run().
    long framesRun() const { return _framesRun; }
    /// The seed of the shared random generator in this run (from --seed or
    /// drawn at start); valid from the first frame on.
    uint64_t seed() const { return _seed; }

private:
    int RunFrames(ScriptPlayer* player);

    RunOptions _options;
    ScriptPlayer::ScreenshotHook _screenshot;
    FrameDriver* _driver = nullptr;
    LiveCountReporter* _liveCounts = nullptr;  // --print-live, while Run() lives
    long _framesRun = 0;
    uint64_t _seed = 0;
};

}  // namespace pd
