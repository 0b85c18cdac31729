/*
 * Turns a click into RequestGameStart unless the countdown begun by the parent window's Opened is
 * still running.
 */
#include "game/stages/StartGameButton.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/widgets/Window.h"

namespace pd {

void StartGameButton::OnAttach() {
    ClickRelay::OnAttach();
    _parentWindow = GetComponentInParent<Window>();
    // With no window above, the timer stays 0 and clicks pass at once.
    if (_parentWindow) subscriptions().Add<&StartGameButton::OnWindowOpened>(_parentWindow->Opened, this);
}

void StartGameButton::OnTick() {
    // May end slightly below zero, which the click test treats as expired.
    if (_interactiveTimer > 0) _interactiveTimer -= Time::deltaTime();
}

void StartGameButton::OnButtonClicked() {
    if (_interactiveTimer > 0) return;
    RequestGameStart.Raise();
}

}  // namespace pd
