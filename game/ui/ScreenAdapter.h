#pragma once
// Base of the small components that open and close the window on their own
// object when a channel says so. They keep their subscriptions for the life
// of the scene.

#include "engine/scene/Component.h"

namespace pd {

class Window;

class ScreenAdapter : public Component {
public:
    Window* targetWindow() const { return _targetWindow; }

protected:
    /// Takes the window of the own object (logs an error when there is none).
    void TakeWindow();
    void OpenTarget();
    void CloseTarget();

private:
    Window* _targetWindow = nullptr;
};

}  // namespace pd
