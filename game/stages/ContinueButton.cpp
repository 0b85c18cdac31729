/*
 * Turns a click into RequestNextStage unless the guard timer, refilled by the window's Opened
 * channel and drained every tick, is still above zero.
 */
#include "game/stages/ContinueButton.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/widgets/Window.h"

namespace pd {

void ContinueButton::OnAttach() {
    ClickRelay::OnAttach();
    _parentWindow = GetComponentInParent<Window>();
    // Without a window no refill is subscribed, so only the first second stays guarded.
    if (!_parentWindow) {
        Log::Error("ContinueButton on \"" + gameObject().Path() + "\" is not inside a window");
        return;
    }
    subscriptions().Add<&ContinueButton::OnWindowOpened>(_parentWindow->Opened, this);
}

void ContinueButton::OnTick() { _interactiveTimer -= Time::deltaTime(); }

void ContinueButton::OnButtonClicked() {
    if (_interactiveTimer > 0) return;
    RequestNextStage.Raise();
}

}  // namespace pd
