#pragma once
// Closes the window it sits in, when that window is open.

#include "engine/scene/Component.h"

namespace pd {

class Button;
class Window;

class WindowCloseButton : public Component {
    PD_COMPONENT(WindowCloseButton)
public:
    void OnButtonClicked();

protected:
    void OnAttach() override;

private:
    Button* _button = nullptr;
    Window* _parentWindow = nullptr;  // none outside any window: clicks do nothing
};

}  // namespace pd
