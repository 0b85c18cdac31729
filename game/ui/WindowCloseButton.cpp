/*
 * Closes the window found among its parents when its own Button is clicked.
 */
#include "game/ui/WindowCloseButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace pd {

void WindowCloseButton::OnAttach() {
    _button = GetComponent<Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (_button) _button->onClick.Subscribe<&WindowCloseButton::OnButtonClicked>(this);
}

void WindowCloseButton::OnDetach() {
    // The click was subscribed directly, not through subscriptions(), so it is removed here with
    // the same method and receiver.
    if (_button) _button->onClick.Unsubscribe<&WindowCloseButton::OnButtonClicked>(this);
}

void WindowCloseButton::OnButtonClicked() {
    if (_parentWindow && _parentWindow->IsOpened()) _parentWindow->Close();
}

}  // namespace pd
