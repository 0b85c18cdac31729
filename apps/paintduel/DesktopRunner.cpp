#include "apps/paintduel/DesktopRunner.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "apps/paintduel/GameFont.h"
#include "apps/paintduel/HeadlessRunner.h"
#include "apps/paintduel/LiveInput.h"
#include "apps/paintduel/PngFile.h"
#include "apps/paintduel/SessionRecorder.h"
#include "apps/paintduel/UrlOpener.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioMixer.h"
#if PD_HAVE_OPENAL
#include "engine/audio/openal/OpenAlAudioOutput.h"
#endif
#include "engine/app/Screen.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlCapabilities.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlfwWindow.h"
#include "engine/prefs/FilePreferencesStore.h"
#include "engine/time/Time.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

namespace {

constexpr int kDefaultWidth = 450, kDefaultHeight = 800;

/// The frames of a windowed run (see DesktopRunner.h).
class WindowDriver : public FrameDriver {
public:
    /// `prefsCopy`: the preferences as they were at the start (recordings).
    WindowDriver(GlfwWindow& window, GlRenderer& renderer, LiveInput& live, SessionRecorder* recorder,
                 std::string prefsCopy, const HeadlessRunner& runner, bool scripted)
        : _window(window),
          _renderer(renderer),
          _live(live),
          _recorder(recorder),
          _prefsCopy(std::move(prefsCopy)),
          _runner(runner),
          _scripted(scripted),
          _samples(PreferredSamples()) {}

    int samples() const { return _samples; }

    bool BeforeFrame(float& dt) override {
        if (_firstFrame) Start();
        ReapBrowserLaunchers();
        _window.PollEvents();
        if (_window.shouldClose()) return false;
        if (_window.iconified()) {
            // No frames while iconified: ticks wait, the sound holds where it
            // is, and the game hears the SDK's pause-game-music event (haptics
            // pause with it) until the window comes back.
            SetPaused(true);
            while (_window.iconified() && !_window.shouldClose()) _window.WaitEvents(0.25);
            SetPaused(false);
            if (_window.shouldClose()) return false;
            _last = _window.time() - 1.0 / 60.0;  // the pause does not count as game time
        }
        for (const GlfwWindow::Event& e : _window.TakeEvents()) {
            if (e.type == GlfwWindow::Event::Type::Screenshot)
                _screenshotRequested = true;
            else
                _live.Push(e);
        }
        if (_window.framebufferWidth() != Screen::width() || _window.framebufferHeight() != Screen::height())
            Screen::SetSize(_window.framebufferWidth(), _window.framebufferHeight());
        _frameStart = _window.time();
        if (!_scripted) {
            const double measured = _frameStart - _last;
            _last = _frameStart;
            dt = static_cast<float>(measured);
            if (!(dt > 1e-5f)) dt = 1e-5f;
            if (dt > Time::kMaxDeltaTime) dt = Time::kMaxDeltaTime;
            const LiveStep step = _live.Next();
            if (_recorder) _recorder->Frame(dt, step);
        }
        return true;
    }

    void AfterFrame() override {
        Draw();
        if (_screenshotRequested) {
            _screenshotRequested = false;
            char name[64];
            const std::time_t now = std::time(nullptr);
            std::strftime(name, sizeof name, "paintduel-%Y%m%d-%H%M%S.png", std::localtime(&now));
            if (SaveFrame(name)) Log::Info("paintduel: screenshot " + std::string(name));
        }
        _window.SwapBuffers();
        // Vsync paces the frames on a real display; where it does not (a
        // virtual display, a compositor that ignores it), wait out the rest
        // of the frame.
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const double next = _frameStart + 1.0 / fps;
        const double left = next - _window.time();
        if (left > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0002));
    }

    /// Draws the current scene into the window's back buffer: through a
    /// multisampled framebuffer where the driver's preference asks for one.
    void Draw() {
        const Scene* scene = SceneManager::activeScene();
        if (!scene) return;
        const int w = _window.framebufferWidth(), h = _window.framebufferHeight();
        if (_samples > 0 && _target.Resize(w, h, _samples)) {
            _target.Bind();
            _renderer.Render(*scene, w, h);
            _target.BlitToWindow();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            _renderer.Render(*scene, w, h);
        }
    }

    /// Writes what the back buffer holds now as a PNG.
    bool SaveFrame(const std::string& path) {
        const int w = _window.framebufferWidth(), h = _window.framebufferHeight();
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
        std::string error;
        if (!WritePngFile(path, w, h, pixels.data(), &error)) {
            Log::Warning("screenshot " + error);
            return false;
        }
        return true;
    }

    /// Holds the sound device (true) while the window is iconified, and lets
    /// it go on (false); none where there is no device.
    void SetAudioPause(std::function<void(bool)> pause) { _pauseAudio = std::move(pause); }

private:
    void SetPaused(bool paused) {
        if (_pauseAudio) _pauseAudio(paused);
        PublisherSdk::SetApplicationFocused(!paused);
    }

    void Start() {
        _firstFrame = false;
        // The engine's reset at start-up cleared the hooks; the window's go in now.
        Application::SetOpenURLHook([](const std::string& url) { OpenInBrowser(url); });
        Log::Info("paintduel: window " + std::to_string(_window.framebufferWidth()) + "x" +
                  std::to_string(_window.framebufferHeight()) + ", " + _window.description() + ", " +
                  std::to_string(_samples) + "x multisampling");
        if (Engine* engine = Engine::Current(); engine && !engine->inputSource()) engine->SetInputSource(&_live);
        if (_recorder) {
            _recorder->WriteHeader(_runner.seed(), _window.framebufferWidth(), _window.framebufferHeight(), _prefsCopy);
            _live.SetTypingEnabled(false);
            Log::Info("paintduel: recording the input to " + _recorder->path() +
                      " (typing is off while recording: a script cannot replay it)");
        }
        _last = _window.time() - 1.0 / 60.0;
    }

    GlfwWindow& _window;
    GlRenderer& _renderer;
    LiveInput& _live;
    SessionRecorder* _recorder;
    std::string _prefsCopy;
    const HeadlessRunner& _runner;
    bool _scripted;
    int _samples;
    GlRenderTarget _target;
    std::function<void(bool)> _pauseAudio;
    bool _firstFrame = true;
    bool _screenshotRequested = false;
    double _last = 0, _frameStart = 0;
};

/// Copies the preferences file as it is before the session, for the replay.
std::string CopyPreferences(const RunOptions& options) {
    namespace fs = std::filesystem;
    const std::string prefs =
        options.prefsPath.empty() ? FilePreferencesStore::DefaultPath(kAppFolderName) : options.prefsPath;
    std::error_code ec;
    if (!fs::is_regular_file(prefs, ec)) return {};
    const std::string copy = options.recordPath + ".prefs.json";
    fs::copy_file(prefs, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warning("--record: cannot copy the preferences to " + copy + ": " + ec.message());
        return {};
    }
    return copy;
}

}  // namespace

int RunDesktop(const RunOptions& given) {
    GlfwWindow::Options windowOptions;
    windowOptions.width = given.screenGiven ? given.screenWidth : kDefaultWidth;
    windowOptions.height = given.screenGiven ? given.screenHeight : kDefaultHeight;
    windowOptions.title = "Paint Duel";
    windowOptions.resizable = given.recordPath.empty();
    windowOptions.samples = 0;  // multisampling happens in the driver's own framebuffer (WindowDriver::Draw)
    std::string error;
    std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "paintduel: cannot open a window: %s; use --headless to play without one\n",
                     error.c_str());
        return 1;
    }
    RunOptions options = given;
    options.screenWidth = window->framebufferWidth();
    options.screenHeight = window->framebufferHeight();

    std::unique_ptr<SessionRecorder> recorder;
    std::string prefsCopy;
    if (!options.recordPath.empty()) {
        prefsCopy = CopyPreferences(options);
        recorder = SessionRecorder::Open(options.recordPath, &error);
        if (!recorder) {
            std::fprintf(stderr, "paintduel: --record: %s\n", error.c_str());
            return 2;
        }
    }

    GlRenderer renderer;
    std::unique_ptr<text::TextLayout> font = LoadGameFont(options.contentDir);
    renderer.SetTextMesher(font.get());
    LiveInput live;
    // The sound card, where there is one; without a device the game plays on
    // silently through the null output (one warning says so).
#if PD_HAVE_OPENAL
    std::unique_ptr<OpenAlAudioOutput> audio = OpenAlAudioOutput::Create();
    if (audio) AudioMixer::SetOutput(audio.get());
#else
    Log::Warning("this build has no sound output (OpenAL was not found); the game plays silently");
#endif

    HeadlessRunner runner(options);
    WindowDriver driver(*window, renderer, live, recorder.get(), prefsCopy, runner, !options.scriptPath.empty());
#if PD_HAVE_OPENAL
    if (audio) driver.SetAudioPause([output = audio.get()](bool paused) { output->SetPaused(paused); });
#endif
    runner.SetFrameDriver(&driver);
    runner.SetScreenshotHook([&driver](const std::string& path) {
        driver.Draw();
        return driver.SaveFrame(path);
    });
    const int code = runner.Run();
    if (recorder) recorder->Close();
    return code;
}

}  // namespace pd
