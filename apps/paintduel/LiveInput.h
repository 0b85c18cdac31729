#pragma once
// The input source of a windowed run: the window's pointer and key events,
// handed to the frames one at a time.
//
// A frame receives at most one input step, exactly as an input script can
// express it (down, move, up or key, each taking one frame):
//   - consecutive pointer moves collapse into one move to the latest point;
//   - a press, a release or a key waits for the next frame when this one
//     already has a step (a click within one frame becomes down, then up);
//   - a release away from the last delivered point is a move there first;
//   - a key goes down for one frame and up at the start of the next.
// So the live session and its recording (SessionRecorder) drive the game
// identically, frame for frame. The cost is a frame of latency for events
// that arrive in a burst, which a finger never notices.
//
// Typed characters go to the focused input field as they come, unless
// typing is switched off (recordings cannot replay typing).

#include <deque>
#include <vector>

#include "engine/gl/GlfwWindow.h"
#include "engine/input/Input.h"

namespace pd {

/// The input step of one frame.
struct LiveStep {
    enum class Kind { None, Down, Move, Up, Key };
    Kind kind = Kind::None;
    Vec2 position{};  ///< Down, Move: where; Up: where the pointer is
    KeyCode key = KeyCode::None;
};

class LiveInput : public InputSource {
public:
    /// Queues a window event (screenshot requests are not input; ignored).
    void Push(const GlfwWindow::Event& event);
    /// Decides the next frame's step; call once before each frame.
    LiveStep Next();
    /// The step decided by Next(), and the release of the last frame's key.
    void Poll(RawInput& out) override;

    void SetTypingEnabled(bool on) { _typing = on; }
    /// Characters dropped because typing was off.
    int droppedCharacters() const { return _dropped; }

private:
    std::deque<GlfwWindow::Event> _queue;
    LiveStep _step;
    std::vector<unsigned> _typed;
    KeyCode _release = KeyCode::None, _pendingRelease = KeyCode::None;
    Vec2 _pointer{};
    bool _typing = true;
    int _dropped = 0;
};

}  // namespace pd
