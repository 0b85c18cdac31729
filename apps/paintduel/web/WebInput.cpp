/*
 * Turns browser events into pointer, key and text events on the LiveInput queue. The callbacks are
 * static functions that get the WebInput back through their user pointer, and they convert canvas
 * positions to drawing-buffer pixels before queueing. Touches pass through PrimaryTouch, which
 * decides whether an event results; the mouse keeps its own pressed flag and last position. The
 * gesture and release hooks run inside the browser's handler, after the event has been queued.
 */
#include "apps/paintduel/web/WebInput.h"

#include <emscripten/html5.h>

#include <vector>

#include "apps/paintduel/web/WebCanvas.h"

namespace pd {

using Event = GlfwWindow::Event;

/// The html5.h callbacks, with access to the object they feed.
struct WebInput::Callbacks {
    // One handler serves the four touch events; a type that matches none of the tests below stays
    // a Move.
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
        auto* self = static_cast<WebInput*>(user);
        PrimaryTouch::Phase phase = PrimaryTouch::Phase::Move;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) phase = PrimaryTouch::Phase::Start;
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) phase = PrimaryTouch::Phase::End;
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) phase = PrimaryTouch::Phase::Cancel;
        std::vector<PrimaryTouch::Point> points;
        points.reserve(static_cast<size_t>(e->numTouches));
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // isChanged marks the fingers this event is about, as opposed to those merely resting
            // on the screen.
            points.push_back({t.identifier, self->_canvas.ToFramebuffer(t.targetX, t.targetY), t.isChanged != 0});
        }
        const auto event = self->_touch.Handle(phase, points);
        if (event) self->_live.Push(*event);
        // Depends on the phase and not on the event, so a lifted finger that moves no pointer
        // still counts as a gesture. The release hook below does need a PointerUp.
        if (phase == PrimaryTouch::Phase::End) self->Gesture();
        if (event && event->type == Event::Type::PointerUp && self->_release) self->_release(event->position);
        return EM_TRUE;  // no scrolling, zooming or made-up mouse events
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* user) {
        auto* self = static_cast<WebInput*>(user);
        const Vec2 at = self->_canvas.ToFramebuffer(e->targetX, e->targetY);
        // A press is ignored while a touch holds the pointer, so the two sources cannot both have
        // it down. Moves and releases count only after an accepted press, which keeps each
        // PointerDown paired with its PointerUp.
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0 && !self->_touch.held()) {
            self->_mouseDown = true;
            self->_mouseAt = at;
            self->_live.Push({Event::Type::PointerDown, at});
            self->Gesture();
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && self->_mouseDown) {
            self->_mouseAt = at;
            self->_live.Push({Event::Type::PointerMove, at});
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && self->_mouseDown) {
            self->_mouseDown = false;
            self->_live.Push({Event::Type::PointerUp, at});
            if (self->_release) self->_release(at);
        }
        return EM_TRUE;
    }

    // A release outside the canvas ends the press where the pointer last was.
    static EM_BOOL MouseUpOutside(int, const EmscriptenMouseEvent* e, void* user) {
        auto* self = static_cast<WebInput*>(user);
        // A release on the canvas reaches the canvas handler first, which clears _mouseDown, so
        // the same event bubbling up to the document queues no second PointerUp.
        if (e->button != 0 || !self->_mouseDown) return EM_FALSE;
        self->_mouseDown = false;
        // The event's own position is not relative to the canvas here, so the last one seen over
        // the canvas is used.
        self->_live.Push({Event::Type::PointerUp, self->_mouseAt});
        return EM_FALSE;
    }

    static EM_BOOL Key(int, const EmscriptenKeyboardEvent* e, void* user) {
        auto* self = static_cast<WebInput*>(user);
        const auto key = KeyFromDomKey(e->key);
        const auto text = TextFromDomKey(e->key, e->ctrlKey, e->altKey, e->metaKey);
        if (!key && !text) return EM_FALSE;  // the browser's own keys (F5, Ctrl+R, …) keep working
        // One press can queue a Key and a Text event. Holding the key down repeats only the Text,
        // so a held character keeps typing while a Key event comes once per press.
        if (key && !e->repeat) self->_live.Push({Event::Type::Key, {}, *key});
        if (text) self->_live.Push({Event::Type::Text, {}, KeyCode::None, *text});
        self->Gesture();
        return EM_TRUE;
    }
};

WebInput::WebInput(const char* canvasSelector, const WebCanvas& canvas, LiveInput& live)
    : _canvas(canvas), _live(live) {
    // The browser keeps the raw this pointer, so the object must stay at its address while the
    // page can send events.
    emscripten_set_touchstart_callback(canvasSelector, this, EM_TRUE, &Callbacks::Touch);
    emscripten_set_touchmove_callback(canvasSelector, this, EM_TRUE, &Callbacks::Touch);
    emscripten_set_touchend_callback(canvasSelector, this, EM_TRUE, &Callbacks::Touch);
    emscripten_set_touchcancel_callback(canvasSelector, this, EM_TRUE, &Callbacks::Touch);
    emscripten_set_mousedown_callback(canvasSelector, this, EM_TRUE, &Callbacks::Mouse);
    emscripten_set_mousemove_callback(canvasSelector, this, EM_TRUE, &Callbacks::Mouse);
    emscripten_set_mouseup_callback(canvasSelector, this, EM_TRUE, &Callbacks::Mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, &Callbacks::MouseUpOutside);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &Callbacks::Key);
}

// Queues the same event as the Escape key, so the game handles both alike.
void WebInput::PushBack() { _live.Push({Event::Type::Key, {}, KeyCode::Escape}); }

void WebInput::Gesture() {
    if (_gesture) _gesture();
}

}  // namespace pd
