/*
 * Lets a key announced on ButtonPressed click the Button on its own object; the button and window
 * are looked up once, their state at each press.
 */
#include "game/ui/PhysicalButton.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/PhysicalButtonControllerChannels.h"
#include "game/widgets/Window.h"

namespace pd {

void PhysicalButton::OnAttach() {
    _button = GetComponent<Button>();
    _parentWindow = GetComponentInParent<Window>();
    if (!_button || !_parentWindow)
        Log::Error("PhysicalButton on \"" + gameObject().Path() + "\" needs a Button on its object inside a window");
    subscriptions().Add<&PhysicalButton::OnButtonPressed>(PhysicalButtonControllerChannels::ButtonPressed, this);
}

void PhysicalButton::OnButtonPressed(KeyCode key) {
    if (!_button || !_parentWindow) return;
    if (!_button->interactable) return;
    // IsOpened() is already false during the fade-out, so a second key press while the window
    // fades does not invoke the button again.
    if (!_parentWindow->IsOpened()) return;
    if (key != triggerKey) return;
    _button->Invoke();
}

}  // namespace pd
