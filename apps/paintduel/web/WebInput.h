#pragma once
// The page's touch, mouse and keyboard events into the game's live input
// (LiveInput, as the desktop window feeds it), read through html5.h:
// - touch on the canvas: the primary touch is the pointer (PrimaryTouch);
//   the browser's own handling (scrolling, zooming, the mouse events it
//   would make up from a tap) is prevented;
// - the left mouse button on the canvas, for desktop browsers; a release
//   anywhere on the page ends the press;
// - keys on the page: Escape (the back key), the keys the game knows, and
//   typed characters for a focused input field.
// Every input that counts as a user gesture (a lifted finger, a mouse
// button, a key) also calls the gesture hook: the page unlocks its audio
// and arms the back gesture there, which browsers allow only then.

#include <functional>

#include "apps/paintduel/BrowserInput.h"
#include "apps/paintduel/LiveInput.h"

namespace pd {

class WebCanvas;

class WebInput {
public:
    /// Listens on `canvas` (not owned) and feeds `live` (not owned); both
    /// must outlive this object, which removes nothing (the page ends with it).
    WebInput(const char* canvasSelector, const WebCanvas& canvas, LiveInput& live);

    void SetGestureHook(std::function<void()> hook) { _gesture = std::move(hook); }
    /// Called inside the handler of each release of the pointer, with where
    /// it was released (screen pixels).
    void SetReleaseHook(std::function<void(Vec2)> hook) { _release = std::move(hook); }
    /// Queues a back key press (the browser's back gesture).
    void PushBack();

private:
    struct Callbacks;
    void Gesture();

    const WebCanvas& _canvas;
    LiveInput& _live;
    PrimaryTouch _touch;
    bool _mouseDown = false;
    Vec2 _mouseAt{};
    std::function<void()> _gesture;
    std::function<void(Vec2)> _release;
};

}  // namespace pd
