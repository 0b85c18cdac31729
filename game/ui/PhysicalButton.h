#pragma once
// Lets a key press a UI button inside a window — the back key closing a
// pop-up through its own close button. The button is pressed (its click
// invoked, every listener running as for a tap) only when it is
// interactable, its window is open, and the key is its trigger key.

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace pd {

class Button;
class Window;

class PhysicalButton : public Component {
    PD_COMPONENT(PhysicalButton)
public:
    KeyCode triggerKey = KeyCode::Escape;

    void OnButtonPressed(KeyCode key);

protected:
    void OnAttach() override;

private:
    Button* _button = nullptr;
    Window* _parentWindow = nullptr;
};

}  // namespace pd
