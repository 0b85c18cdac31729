#pragma once
// Plays an InputScript against the fixed-delta frame loop, as the input
// source of a headless run.
//
// Timing. Every command that takes frames starts at the beginning of a
// frame, and the next command starts on the frame after its last one:
//   down, move, up, key    1 frame (a key goes up again at the start of the next frame)
//   tap, click             2 frames: down in the first, up in the second
//   type TEXT              one frame per character (code point), typed into
//                          the focused input field as a keyboard types it;
//                          empty text takes no frame
//   drag ... S             M + 2 frames with M = max(1, FramesFor(S)): down at
//                          the start; moves 1 … M, move k at start + (end −
//                          start) · k / M (the last one on the end point); up
//                          at the end point on the frame after the last move
//   wait S                 FramesFor(S) frames without input
//   frames N               N frames without input
// dt, pref, screenshot and quit take no frame: they run at the start of the
// frame that follows the previous command, before that frame's input.
//
// Rounding. FramesFor(S) = ⌈S / dt − 0.001⌉: the smallest whole number of
// frames that covers S seconds, with a thousandth of a frame of slack so that
// float error in dt ("wait 1" at dt = 1/60 is 60 frames, not 61) does not add
// a frame. Any S > 0.001 · dt takes at least one frame.
//
// The frame loop calls Poll once per frame. A runner calls Prepare() before
// each frame to run the commands that take no frame, then reads quitRequested(),
// failed() and finished() to decide whether the frame runs at all.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/paintduel/InputScript.h"
#include "engine/input/Input.h"

namespace pd {

class ScriptPlayer : public InputSource {
public:
    /// Finds the screen centre of the object a click aims at; nullopt (with
    /// the reason in `whyNot`) when nothing of that name is visible.
    using ClickResolver = std::function<std::optional<Vec2>(const std::string& name, std::string* whyNot)>;
    /// Saves the current frame to a file; returns whether it was written.
    using ScreenshotHook = std::function<bool(const std::string& path)>;

    /// `deltaTime`: the fixed seconds per frame of the run (> 0).
    ScriptPlayer(InputScript script, float deltaTime);

    /// Default: ClickTargets::Find (UI elements and 3D objects of the open scene).
    void SetClickResolver(ClickResolver resolver) { _resolveClick = std::move(resolver); }
    /// Default: none; a screenshot command then logs that no renderer exists.
    void SetScreenshotHook(ScreenshotHook hook) { _screenshot = std::move(hook); }

    /// Runs the commands that take no frame, up to the next one that takes a
    /// frame (whose start, for a click, resolves its target). Repeated calls
    /// before the next Poll do nothing more. Poll calls it as well.
    void Prepare();
    /// The input of the next frame.
    void Poll(RawInput& out) override;

    /// Every command has run (valid after Prepare()).
    bool finished() const { return !_active && _next >= _script.commands().size(); }
    /// A quit command ran.
    bool quitRequested() const { return _quit; }
    /// A click found nothing to click; the error was logged naming the line.
    /// Nothing more is played.
    bool failed() const { return _failed; }
    /// Seconds the next frame lasts: the run's delta time until a dt command
    /// changes it (valid after Prepare()). wait and drag count frames of it.
    float deltaTime() const { return _dt; }
    /// Frames polled so far.
    long framesPolled() const { return _framesPolled; }

    /// The 1-based frame in which command `index` started: the frame of its
    /// first event, or for a command that takes no frame (or none: wait 0,
    /// frames 0) the frame it ran before. −1 while it has not started.
    long CommandStartFrame(size_t index) const;

    const InputScript& script() const { return _script; }

    /// Frames that S seconds take at `deltaTime`: ⌈S / dt − 0.001⌉, at least 0.
    static long FramesFor(double seconds, float deltaTime);

private:
    /// Starts command `_next`; returns whether it takes frames.
    bool Start(const ScriptCommand& c);
    void Emit(const ScriptCommand& c, long step, RawInput& out);

    InputScript _script;
    float _dt;
    ClickResolver _resolveClick;
    ScreenshotHook _screenshot;

    std::vector<long> _startFrames;
    size_t _next = 0;      // the command running or about to start
    bool _active = false;  // _next is taking frames
    long _step = 0, _steps = 0;
    Vec2 _clickAt{};  // the resolved centre of the running click
    Vec2 _pointer{};  // where the pointer is, for up
    std::vector<KeyCode> _keysToRelease;
    long _framesPolled = 0;
    bool _quit = false;
    bool _failed = false;
};

}  // namespace pd
