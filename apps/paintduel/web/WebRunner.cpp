/*
 * Builds the game's parts in order of dependence, then advances and draws them once per accepted
 * animation frame. Browser events arrive between frames: input gathers in _live, which Frame steps
 * just before the engine runs, while visibility changes set _hidden. Frame does nothing unless
 * _running is set and _hidden is clear, so a failed Start or a finished game stays still. Start,
 * Frame and OnVisibility share _last, the time from which the next delta is measured.
 */
#include "apps/paintduel/web/WebRunner.h"

#include <emscripten.h>

#include <random>

#include "apps/contentgen/PaintedPaintings.h"
#include "apps/paintduel/GameFont.h"
#include "apps/paintduel/web/WebCanvas.h"
#include "apps/paintduel/web/WebInput.h"
#include "apps/paintduel/web/WebTextEntry.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/openal/OpenAlAudioOutput.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlRenderer.h"
#include "engine/time/Time.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "packages/text/TextLayout.h"

namespace pd {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kContentDir = "/content";

}  // namespace

WebRunner::WebRunner() : _prefs(_storage, "paintduel:", "paintduel-corrupt:") {}

// Input and text entry go first because they feed _live. The session follows explicitly: its
// engine holds a pointer to _live, which is declared after _session and would otherwise be
// destroyed before it.
WebRunner::~WebRunner() {
    _input.reset();
    _textEntry.reset();
    _session.reset();
    // The mixer keeps a plain pointer, so it must let go before _audio is destroyed after this
    // body.
    if (_audio) AudioMixer::SetOutput(nullptr);
}

bool WebRunner::Start() {
    _marks.mainMs = emscripten_get_now();
    std::string error;
    _canvas = WebCanvas::Create(kCanvas, &error);
    if (!_canvas) {
        Log::Error("paintduel: " + error + "; the game cannot run in this browser");
        return false;
    }
    _font = LoadGameFont(kContentDir);
    _renderer = std::make_unique<GlRenderer>();
    _renderer->SetTextMesher(_font.get());
    _audio = OpenAlAudioOutput::Create();
    // Without an audio output the game still starts, only silent.
    if (_audio) AudioMixer::SetOutput(_audio.get());

    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed: 0x1 and 0x2 give 0x0000000100000002.
    const uint64_t seed = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
    _session = std::make_unique<GameSession>(_prefs, seed, _canvas->width(), _canvas->height());
    // The engine's reset at the session's start cleared this hook.
    Application::SetOpenURLHook([](const std::string& url) { WebPage::Open(url); });
    Log::Info("paintduel: " + _canvas->description() + ", canvas " + std::to_string(_canvas->width()) + "x" +
              std::to_string(_canvas->height()) + ", language " + std::string(EnumName(Application::systemLanguage())));

    GameOptions game;
    game.contentDir = kContentDir;
    game.headless = false;
    game.adjustResourceLoaders = [](ResourceLoaders& loaders) { UsePaintedPaintings(loaders); };
    if (_session->Start(game) != 0) {
        WebPage::ShowEnded();
        return false;
    }

    _marks.bootedMs = emscripten_get_now();
    _input = std::make_unique<WebInput>(kCanvas, *_canvas, _live);
    _input->SetGestureHook([this] { _page.OnUserGesture(); });
    _textEntry = std::make_unique<WebTextEntry>(_live);
    _input->SetReleaseHook([this](Vec2 at) { _textEntry->OnTap(at); });
    _page.SetBackHook([this] { _input->PushBack(); });
    _page.SetVisibilityHook([this](bool hidden) { OnVisibility(hidden); });
    _session->engine().SetInputSource(&_live);
    WebDebugHook::Install(*_canvas, _marks);
    // The hook reports only later changes, so a page opened in a background tab must be found
    // hidden here.
    _hidden = _page.hidden();
    // Backdated by one 60 Hz frame (about 16.7 ms), so the first delta leaves out the loading
    // time.
    _last = emscripten_get_now() - 1000.0 / 60.0;
    _running = true;
    return true;
}

void WebRunner::Frame() {
    if (!_running || _hidden) return;
    const double now = emscripten_get_now();
    // A frame drawn in the last animation frame has been taken by the
    // browser when the next one begins: that is when the player sees it.
    if (_drawnFirst && _marks.firstFrameMs < 0) _marks.firstFrameMs = now;
    if (_drawnMenu && _marks.firstMenuFrameMs < 0) _marks.firstMenuFrameMs = now;
    // The threshold below is three quarters of a frame: 12.5 ms at 60, so 8.3 ms steps of a 120 Hz
    // display are skipped, yet a slightly early 16 ms step still runs.
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    // Animation frames come at the display's rate; a faster display than
    // the target skips frames rather than running the game faster.
    if (now - _last < 750.0 / fps) return;
    float dt = static_cast<float>((now - _last) / 1000.0);
    // Moved only on accepted frames, so the time of skipped ones counts in the next delta.
    _last = now;
    // Written as a negation so that NaN is caught along with zero and negative steps.
    if (!(dt > 1e-5f)) dt = 1e-5f;
    if (dt > Time::kMaxDeltaTime) dt = Time::kMaxDeltaTime;

    if (_canvas->UpdateSize()) Screen::SetSize(_canvas->width(), _canvas->height());
    _live.Next();
    _session->engine().Frame(dt);
    // Tested before drawing, since End stops the session.
    if (Application::quitRequested()) return End();
    _textEntry->Sync();
    const double ticked = emscripten_get_now();
    Draw();
    _marks.tickMs = ticked - now;
    // Covers issuing the GL calls; the GPU may finish them later.
    _marks.drawMs = emscripten_get_now() - ticked;
    _marks.drawCalls = _renderer->stats().drawCalls;
    _drawnFirst = true;
    if (!_drawnMenu) _drawnMenu = WebDebugHook::IsWindowOpen("MainMenuWindow");
}

void WebRunner::Draw() {
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _renderer->Render(*scene, _canvas->width(), _canvas->height());
}

void WebRunner::OnVisibility(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    // The game's music and haptics hear it through the SDK's pause event;
    // the device holds every sound where it is.
    PublisherSdk::SetApplicationFocused(!hidden);
    if (_audio) _audio->SetPaused(hidden);
    // The hidden time is no game time: the next frame measures from now.
    if (!hidden) _last = emscripten_get_now() - 1000.0 / 60.0;
    Log::Info(hidden ? "paintduel: page hidden; the game waits" : "paintduel: page shown; the game goes on");
}

void WebRunner::End() {
    _running = false;
    _marks.ended = true;
    emscripten_cancel_main_loop();
    Log::Info("paintduel: the game has ended");
    _session->Stop();
    WebPage::ShowEnded();
}

}  // namespace pd
