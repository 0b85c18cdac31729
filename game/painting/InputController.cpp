/*
 * Compares the pointer with its position on the previous pressed tick and raises the difference as
 * a drag.
 */
#include "game/painting/InputController.h"

#include "engine/app/Screen.h"
#include "engine/input/Input.h"

namespace pd {

void InputController::OnTick() {
    const Vec2 p = Input::mousePosition();
    if (!Input::GetMouseButtonDown(0)) {
        if (!Input::GetMouseButton(0)) return;
        // Both axes are divided by the height: on a screen 1000 pixels high, 50 pixels sideways or
        // upwards both give 0.05.
        const float h = static_cast<float>(Screen::height());
        OnDrag.Raise(Vec2{(p.x - _previousMousePosition.x) / h, (p.y - _previousMousePosition.y) / h});
    }
    // Also reached on the press tick, so a new drag starts at the touch point and not where the
    // last one ended.
    _previousMousePosition = {p.x, p.y, 0};
}

}  // namespace pd
