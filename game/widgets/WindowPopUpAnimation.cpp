/*
 * Sets a panel's local position from a timer that runs between 0 (lowered) and 1 (at rest). The
 * window's Opened and Closed events set the timer's start and direction; each tick then advances
 * it until it reaches the far end.
 */
#include "game/widgets/WindowPopUpAnimation.h"

#include "engine/app/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/widgets/Window.h"

namespace pd {

void WindowPopUpAnimation::OnAttach() {
    _transformCached = &transform();
    _parentWindow = GetComponentInParent<Window>();
    // Whatever position the panel has on attach becomes its rest position.
    _startingLocalPosition = _transformCached->localPosition();
    if (!_parentWindow) {
        Log::Error("WindowPopUpAnimation on \"" + gameObject().Path() + "\" is not inside a window");
        return;
    }
    subscriptions().Add<&WindowPopUpAnimation::OnWindowOpened>(_parentWindow->Opened, this);
    subscriptions().Add<&WindowPopUpAnimation::OnWindowClosed>(_parentWindow->Closed, this);
}

void WindowPopUpAnimation::OnWindowOpened() {
    _animating = true;
    _showing = true;
    // Restarts from the lowered end, so opening during a closing slide jumps there first.
    _animationTimer = 0;
}

void WindowPopUpAnimation::OnWindowClosed() {
    _animating = true;
    _showing = false;
    _animationTimer = 1;
}

void WindowPopUpAnimation::OnTick() {
    if (!_animating) return;
    // A tick of 0.02 s adds 0.2: from 0, the panel goes from 30 to 24 units below rest.
    _animationTimer = Clamp01(_animationTimer + Time::deltaTime() * _animationSpeed * (_showing ? 1.0f : -1.0f));
    _transformCached->SetLocalPosition(_startingLocalPosition +
                                       Vec3{0, -_positionDisplacement, 0} * (1.0f - _animationTimer));
    // The clamp yields exactly 0 or 1 at the ends, so == is reliable here.
    if ((_showing && _animationTimer == 1.0f) || (!_showing && _animationTimer == 0.0f)) _animating = false;
}

}  // namespace pd
