/*
 * Finds the button and the enclosing window on attach and keeps both pointers, so a click only has
 * to check that the window is open.
 */
#include "game/widgets/WindowCloseButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/widgets/Window.h"

namespace pd {

void WindowCloseButton::OnAttach() {
    _button = GetComponent<Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (_button) subscriptions().Add<&WindowCloseButton::OnButtonClicked>(_button->onClick, this);
}

void WindowCloseButton::OnButtonClicked() {
    if (_parentWindow && _parentWindow->IsOpened()) _parentWindow->Close();
}

}  // namespace pd
