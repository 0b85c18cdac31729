#pragma once
// Shows the inspector's scrolling list only while the window on its own
// object is open. Opening and closing is the window's business.

#include "engine/scene/Component.h"

namespace pd {

class Window;

class ScriptableInspectorWindow : public Component {
    PD_COMPONENT(ScriptableInspectorWindow)
public:
    /// The scrolling area that holds the list. Set by the scene.
    GameObject* scrollViewObject = nullptr;

    void OnWindowOpened();
    void OnWindowClosed();

protected:
    /// Hides the scrolling area and listens to the window.
    void OnAttach() override;

private:
    Window* _parentWindow = nullptr;
};

}  // namespace pd
