#pragma once
// Opens a window set by the scene (one outside the button's own window,
// such as a tool's pop-up), when that window is closed.

#include "game/widgets/ClickRelay.h"

namespace pd {

class Window;

class WindowOpenButton : public ClickRelay {
    PD_COMPONENT(WindowOpenButton)
public:
    WindowOpenButton() = default;

    /// The window to open; nullptr: clicks do nothing.
    Window* target = nullptr;

    void OnButtonClicked() override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace pd
