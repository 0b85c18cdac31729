#pragma once
// Toggles the quit-confirmation window on the back key, except while one of
// the blocking pop-ups is open (then the pop-up's own back-key button deals
// with the press). Attached before every other component of the scene, so
// it sees each back press before any PhysicalButton does.

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace pd {

class Window;

class QuitGameWindow : public Component {
    PD_COMPONENT(QuitGameWindow)
public:
    /// While any of these is open, the back key leaves the quit window alone.
    /// Weak: a pop-up that is gone (a feature gate removed it) blocks nothing.
    std::vector<Handle<Window>> blockingPopUps;

    void OnButtonPressed(KeyCode key);
    void CheckAndShowWindow();
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnAttach() override;

private:
    Window* _window = nullptr;
};

}  // namespace pd
