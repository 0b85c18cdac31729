/*
 * Runs one whole game from options to exit code, with or without a window. Run() checks the input
 * and output files, sets up logging, signals, preferences and the session, chooses who supplies
 * the input, and hands over to RunFrames(), which loops until something ends the run. A frame
 * driver, when set, wraps each frame and may replace its delta time or end the run. The order of
 * the locals in Run() matters: they are destroyed in reverse, so whatever is used during shutdown
 * must be declared before its user.
 */
#include "apps/paintduel/HeadlessRunner.h"

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>

#include "apps/paintduel/GameSession.h"
#include "apps/paintduel/InputScript.h"
#include "apps/paintduel/LiveCountReporter.h"
#include "apps/paintduel/PlaybackTrace.h"
#include "apps/paintduel/RunLimits.h"
#include "apps/paintduel/TraceFileSink.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/core/ChannelTrace.h"
#include "engine/prefs/FilePreferencesStore.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/text/PrintableText.h"
#include "game/devtools/AutoplayPlayer.h"
#include "game/scenes/GameBoot.h"

namespace pd {

namespace {

/// One line on stderr; `message` is printable already.
void PrintError(const std::string& message) {
    // Built whole and written by length in one call, so a '%' in the message is never taken for a
    // format.
    const std::string line = "paintduel: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The handler only stores the signal number, since little else is allowed inside one; RunFrames()
// reads it between frames.
volatile sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

/// SIGINT and SIGTERM end the run after the current frame, so the trace,
/// the log and the preferences are left complete.
class StopSignals {
public:
    StopSignals() {
        // A signal left over from an earlier run in this process must not end this one.
        g_stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = &OnStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &_oldInt);
        ::sigaction(SIGTERM, &action, &_oldTerm);
    }
    // Puts back the handlers that were in place before the run.
    ~StopSignals() {
        ::sigaction(SIGINT, &_oldInt, nullptr);
        ::sigaction(SIGTERM, &_oldTerm, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction _oldInt {
    }, _oldTerm{};
};

/// Undoes the trace hook of a run, also when it ends by an exception.
struct GlobalsGuard {
    // Runs after the session has ended but while the trace sink, declared earlier in Run(), still
    // exists, so the hook never points at a destroyed sink.
    ~GlobalsGuard() { ChannelTrace::Uninstall(); }
};

}  // namespace

int HeadlessRunner::Run() {
    _framesRun = 0;

    // 1. Everything that can be refused is checked before anything runs.
    std::unique_ptr<ScriptPlayer> player;
    if (!_options.scriptPath.empty()) {
        std::vector<std::string> errors;
        std::optional<InputScript> script = InputScript::Load(_options.scriptPath, &errors);
        if (!script) {
            for (const auto& e : errors) PrintError(e);
            return 2;
        }
        // The script is moved into the player, which starts from the run's fixed delta time.
        player = std::make_unique<ScriptPlayer>(std::move(*script), _options.deltaTime);
        if (_screenshot) player->SetScreenshotHook(_screenshot);
    }
    std::unique_ptr<TraceFileSink> trace;
    if (!_options.tracePath.empty()) {
        trace = std::make_unique<TraceFileSink>(_options.tracePath);
        if (!trace->ok()) {
            PrintError("--trace: " + trace->error());
            return 2;
        }
        TraceFileSink::EmergencyFlushOnCrash();
    }
    std::unique_ptr<FileLogSink> logFile;
    if (!_options.logPath.empty()) {
        logFile = std::make_unique<FileLogSink>(_options.logPath);
        if (!logFile->ok()) {
            PrintError("--log: cannot write " + QuotedText(_options.logPath));
            return 2;
        }
    }

    // 2. Services of the run.
    StderrLogSink stderrLog;
    ScopedLogSink stderrScope(stderrLog);
    // Declared after `logFile`, so the sink is unregistered before the file object goes away.
    std::optional<ScopedLogSink> fileScope;
    if (logFile) fileScope.emplace(*logFile);

    // Declared before the session so they outlive it: the session's end
    // unloads the scene, whose components may still write preferences.
    GlobalsGuard globals;
    StopSignals stopSignals;
    FilePreferencesStore prefs(_options.prefsPath.empty() ? FilePreferencesStore::DefaultPath(kAppFolderName)
                                                          : _options.prefsPath);
    uint64_t seed = 0;
    if (_options.seed) {
        seed = *_options.seed;
    } else {
        std::random_device entropy;
        // Two 32-bit draws fill the 64-bit seed: 1 and 2 would give 0x100000002.
        seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
        Log::Info("paintduel: random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                  " repeats this run)");
    }
    // Stored before the first frame, when a recording driver asks the runner for the seed.
    _seed = seed;
    GameSession session(prefs, seed, _options.screenWidth, _options.screenHeight);
    if (trace) ChannelTrace::Install(trace.get(), _options.traceAll);
    // The sounds and pulses of the run go into the trace too.
    std::optional<PlaybackTrace> playback;
    if (trace) playback.emplace(*trace);

    // 3. The game and its first scene.
    GameOptions game;
    game.contentDir = _options.contentDir;
    game.remoteConfigPath = _options.remoteConfigPath;
    game.analyticsPath = _options.analyticsPath;
    game.startScene = _options.startScene;
    game.headless = _driver == nullptr;
    // On this early return the locals unwind in reverse order: playback, session, then the trace
    // hook.
    if (const int code = session.Start(game); code != 0) return code;

    std::unique_ptr<AutoplayPlayer> autoplay;
    if (_options.autoplayStages) {
        autoplay = MakeAutoplay(*_options.autoplayStages);
        if (!_options.phaseScreenshotDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(_options.phaseScreenshotDir, ec);
            // Not fatal: the run goes on, and the hook still tries to write its pictures.
            if (ec) Log::Warning("--screenshot-every-phase: cannot make " + PrintableText(_options.phaseScreenshotDir));
            autoplay->SetPhaseHook([this](int round, AutoplayPlayer::Phase phase) {
                if (!_screenshot) return;
                // 003-2-painting.png: the round, then the phase in the order they come.
                char name[64];
                std::snprintf(name, sizeof name, "%03d-%d-%s.png", round, static_cast<int>(phase) + 1,
                              AutoplayPlayer::PhaseName(phase));
                _screenshot((std::filesystem::path(_options.phaseScreenshotDir) / name).string());
            });
        }
    }
    std::optional<LiveCountReporter> liveCounts;
    if (_options.printLive) liveCounts.emplace();
    // Points into a local of this function, so it is cleared again before Run() returns normally.
    _liveCounts = liveCounts ? &*liveCounts : nullptr;
    // A script takes precedence over autoplay. With neither, the source is null, which lets the
    // window driver put in its live input on the first frame.
    if (player)
        session.engine().SetInputSource(player.get());
    else
        session.engine().SetInputSource(autoplay.get());

    // 4. The frames.
    int code = RunFrames(player.get());

    // 5. The end.
    if (!_options.screenshotPath.empty()) {
        // Taken before Stop(), because the desktop hook draws the active scene and Stop() unloads
        // it.
        if (_screenshot)
            _screenshot(_options.screenshotPath);
        else
            Log::Warning("--screenshot " + PrintableText(_options.screenshotPath) +
                         ": no renderer in this run; not written");
    }
    _liveCounts = nullptr;
    // The session stops first, so sounds or trace lines caused by the unload can still reach the
    // trace before it is flushed.
    session.Stop();
    playback.reset();
    if (trace) trace->Flush();
    return code;
}

int HeadlessRunner::RunFrames(ScriptPlayer* player) {
    const float dt = _options.deltaTime;
    // The smaller bound wins: with 100 frames given and seconds that come to 50 frames, the run
    // ends after 50.
    long limit = std::numeric_limits<long>::max();
    if (_options.frames) limit = std::min(limit, *_options.frames);
    if (_options.seconds) limit = std::min(limit, ScriptPlayer::FramesFor(*_options.seconds, dt));
    const bool bounded = _options.frames || _options.seconds;
    // A script ends the run only when no bound and no autoplay is given; otherwise the run
    // continues past its last step.
    const bool endsWithScript = player && !bounded && !_options.autoplayStages;
    // The default cap is for runs that might never end: no bound, no script to finish, and no
    // window to close.
    const bool capped = !bounded && !endsWithScript && !_driver;
    double capSeconds = RunLimits::kDefaultCapSeconds;
    long capFrames = RunLimits::kDefaultCapFrames;
    // Autoplay gets time in proportion to its stages, up to the overall maximum. These values take
    // effect only if the run is capped.
    if (_options.autoplayStages) {
        capSeconds =
            std::min(RunLimits::kMaxSeconds, *_options.autoplayStages * RunLimits::kAutoplayCapSecondsPerStage);
        capFrames = RunLimits::kMaxFrames;
    }
    if (capped) limit = std::min(capFrames, ScriptPlayer::FramesFor(capSeconds, dt));

    while (true) {
        // Checked at the top of the loop, so the frame under way is completed first. A signal
        // outranks a quit request, and that outranks the frame limit.
        if (g_stopSignal) {
            Log::Warning("paintduel: stopped by signal " + std::to_string(g_stopSignal) + " after frame " +
                         std::to_string(_framesRun));
            return 1;
        }
        if (Application::quitRequested()) return Application::exitCode();
        // A limit of 0 returns here before any frame has run.
        if (_framesRun >= limit) {
            if (capped)
                Log::Info("paintduel: stopped after " + std::to_string(_framesRun) +
                          " frames, the limit of a run that nothing else ends (" + std::to_string(capFrames) +
                          " frames or " + std::to_string(static_cast<long>(capSeconds)) +
                          " s); pass --frames or --seconds for a longer run");
            return 0;
        }
        float frameDt = dt;
        if (player) {
            // Prepare() comes first, as the checks below and the delta time depend on the state it
            // leaves. A failed script gives 1, a quit asked for by the script gives 0.
            player->Prepare();
            if (player->failed()) return 1;
            if (player->quitRequested()) return 0;
            if (endsWithScript && player->finished()) return 0;
            frameDt = player->deltaTime();
        }
        // `frameDt` is passed by reference: a live window overwrites it with measured time, a
        // scripted one leaves it alone. False ends the run with 0, and this frame is neither run
        // nor counted.
        if (_driver && !_driver->BeforeFrame(frameDt)) return 0;
        Engine::Current()->Frame(frameDt);
        ++_framesRun;
        if (_liveCounts) _liveCounts->AfterFrame();
        if (_driver) _driver->AfterFrame();
    }
}

}  // namespace pd
