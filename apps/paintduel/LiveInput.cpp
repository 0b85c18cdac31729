/*
 * Spreads queued window events over frames, at most one pointer step or key press in each. Push
 * stores events, Next chooses the frame's step and Poll writes it out; each Next needs its Poll,
 * because another Next overwrites the step and the key release. Typed text skips the queue and
 * goes out whole at the next Poll.
 */
#include "apps/paintduel/LiveInput.h"

namespace pd {

using Type = GlfwWindow::Event::Type;

void LiveInput::Push(const GlfwWindow::Event& event) {
    if (event.type == Type::Screenshot) return;
    if (event.type == Type::Text) {
        if (_typing)
            _typed.push_back(static_cast<unsigned>(event.text));
        else
            ++_dropped;
        return;
    }
    _queue.push_back(event);
}

LiveStep LiveInput::Next() {
    _step = {};
    // Runs before the empty-queue return, so a key pressed in one frame is released in the next
    // even when no event follows.
    _release = _pendingRelease;
    _pendingRelease = KeyCode::None;
    if (_queue.empty()) return _step;
    GlfwWindow::Event& e = _queue.front();
    switch (e.type) {
        case Type::PointerMove:
            _step = {LiveStep::Kind::Move, e.position};
            // Moves to (1,1), (2,2) and (5,5) become one Move to (5,5); the run ends at the first
            // other event, which keeps the order.
            while (!_queue.empty() && _queue.front().type == Type::PointerMove) {
                _step.position = _queue.front().position;
                _queue.pop_front();
            }
            _pointer = _step.position;
            break;
        case Type::PointerDown:
            _step = {LiveStep::Kind::Down, e.position};
            _pointer = e.position;
            _queue.pop_front();
            break;
        case Type::PointerUp:
            // The event stays queued while _pointer takes its position, so the next call finds
            // them equal and releases.
            if (!(e.position == _pointer)) {
                _step = {LiveStep::Kind::Move, e.position};  // the release follows next frame
                _pointer = e.position;
            } else {
                _step = {LiveStep::Kind::Up, _pointer};
                _queue.pop_front();
            }
            break;
        case Type::Key:
            _step = {LiveStep::Kind::Key, {}, e.key};
            _pendingRelease = e.key;
            _queue.pop_front();
            break;
        default:
            _queue.pop_front();
    }
    return _step;
}

void LiveInput::Poll(RawInput& out) {
    using Pointer = RawInput::PointerEventType;
    if (_release != KeyCode::None) out.keysUp.push_back(_release);
    _release = KeyCode::None;
    switch (_step.kind) {
        case LiveStep::Kind::Down:
            out.pointerEvents.push_back({Pointer::Down, _step.position, 0});
            break;
        case LiveStep::Kind::Move:
            out.pointerEvents.push_back({Pointer::Move, _step.position, 0});
            break;
        case LiveStep::Kind::Up:
            out.pointerEvents.push_back({Pointer::Up, _step.position, 0});
            break;
        case LiveStep::Kind::Key:
            out.keysDown.push_back(_step.key);
            break;
        case LiveStep::Kind::None:
            break;
    }
    // A second Poll without Next then delivers nothing twice.
    _step = {};
    out.typedText.insert(out.typedText.end(), _typed.begin(), _typed.end());
    _typed.clear();
}

}  // namespace pd
