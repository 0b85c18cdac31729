#pragma once
// The game in a browser page: the web build's counterpart of the desktop
// window's runner, driven by the page's animation frames.
//
// Start-up (Start()): the log to the browser console; preferences in
// localStorage (KeyValuePreferencesStore, entries "paintduel:<key>"); a
// WebGL 2 context on #canvas; the game's font; Emscripten's OpenAL for
// sound; the session (engine, systems, seed drawn from the browser's
// entropy) with the content packed into the page's file system under
// /content, the opponent paintings painted on first use; the page's
// address opening, back gesture, visibility and input, with the
// phone keyboard for the game's text fields (WebTextEntry).
//
// Each frame (Frame(), once per animation frame): the measured delta time
// (capped by Time), the drawing buffer following the canvas's size, one
// input step, the engine's frame, drawing. Frames run at the game's target
// rate at most (a 120 Hz display skips every other animation frame at 60).
// While the page is hidden no frame runs and the sound output holds; the
// hidden time does not count as game time. When the game quits, the frames
// stop and the page shows its end note.

#include <memory>

#include "apps/paintduel/GameSession.h"
#include "apps/paintduel/LiveInput.h"
#include "apps/paintduel/web/ConsoleLogSink.h"
#include "apps/paintduel/web/WebDebugHook.h"
#include "apps/paintduel/web/WebPage.h"
#include "engine/prefs/KeyValuePreferencesStore.h"
#include "engine/prefs/WebLocalStorage.h"

namespace pd {

class GlRenderer;
class OpenAlAudioOutput;
class WebCanvas;
class WebInput;
class WebTextEntry;
namespace text {
class TextLayout;
}

class WebRunner {
public:
    WebRunner();
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    /// Sets everything up and loads the first scene; false when the game
    /// cannot run here (no WebGL 2, a content error), after saying why.
    bool Start();
    /// One animation frame.
    void Frame();

private:
    void OnVisibility(bool hidden);
    void Draw();
    void End();

    ConsoleLogSink _console;
    ScopedLogSink _consoleScope{_console};
    WebLocalStorage _storage;
    KeyValuePreferencesStore _prefs;
    WebPage _page;
    std::unique_ptr<WebCanvas> _canvas;
    std::unique_ptr<text::TextLayout> _font;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<OpenAlAudioOutput> _audio;
    std::unique_ptr<GameSession> _session;
    LiveInput _live;
    std::unique_ptr<WebInput> _input;
    std::unique_ptr<WebTextEntry> _textEntry;
    WebDebugHook::Marks _marks;
    double _last = 0;
    bool _drawnFirst = false, _drawnMenu = false;  ///< a frame, one with the main menu, drawn
    bool _hidden = false;
    bool _running = false;
};

}  // namespace pd
