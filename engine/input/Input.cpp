/*
 * Turns the raw events of one frame into the state that the getters read. The pointer events are
 * replayed in order against the list of touches held down, whose front entry drives the position
 * and the button flags. Touches and held keys carry over between frames, while the went-down and
 * went-up flags start afresh in each.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace pd {

bool Input::GetKeyDown(KeyCode k) {
    return std::find(_frame.keysDown.begin(), _frame.keysDown.end(), k) != _frame.keysDown.end();
}

bool Input::GetKey(KeyCode k) { return std::find(_heldKeys.begin(), _heldKeys.end(), k) != _heldKeys.end(); }

void Input::BeginFrame(const RawInput& raw) {
    // Copy into reused buffers (no allocation once they have grown); most
    // frames have nothing to copy.
    const auto copy = [](auto& to, const auto& from) {
        // An empty source must still overwrite a filled buffer, or last frame's keys and text
        // would be seen again.
        if (!to.empty() || !from.empty()) to.assign(from.begin(), from.end());
    };
    copy(_frame.pointerEvents, raw.pointerEvents);
    copy(_frame.keysDown, raw.keysDown);
    copy(_frame.keysUp, raw.keysUp);
    copy(_frame.typedText, raw.typedText);

    // A tap that starts and ends within one frame sets both flags and leaves _held false.
    _wentDown = _wentUp = false;
    for (const auto& e : _frame.pointerEvents) {
        const bool known = std::find(_touches.begin(), _touches.end(), e.touchId) != _touches.end();
        switch (e.type) {
            case RawInput::PointerEventType::Down:
                if (known) break;
                // Without multi-touch, a second finger is ignored altogether.
                if (!_multiTouch && !_touches.empty()) break;
                _touches.push_back(e.touchId);
                // Size 1 after the push means no other touch was down, so later fingers leave the
                // press position alone.
                if (_touches.size() == 1) {
                    _wentDown = true;
                    _held = true;
                    _position = _pressPosition = e.position;
                }
                break;
            case RawInput::PointerEventType::Move:
                if (!_touches.empty() && _touches.front() == e.touchId) _position = e.position;
                break;
            case RawInput::PointerEventType::Up:
                if (!known) break;
                if (_touches.front() == e.touchId) {
                    _wentUp = true;
                    _held = false;
                    _position = e.position;
                }
                _touches.erase(std::find(_touches.begin(), _touches.end(), e.touchId));
                break;
        }
    }
    // Presses are applied before releases, so a key in both lists is seen by GetKeyDown but not by
    // GetKey.
    for (KeyCode k : _frame.keysDown)
        if (std::find(_heldKeys.begin(), _heldKeys.end(), k) == _heldKeys.end()) _heldKeys.push_back(k);
    for (KeyCode k : _frame.keysUp)
        _heldKeys.erase(std::remove(_heldKeys.begin(), _heldKeys.end(), k), _heldKeys.end());
}

void Input::Reset() {
    _frame.Clear();
    _touches.clear();
    _heldKeys.clear();
    _wentDown = _held = _wentUp = false;
    _position = _pressPosition = {};
    _multiTouch = false;
}

}  // namespace pd
