#pragma once
// Asks for the next stage. The button is dead for one second each time its
// window opens (and for the first second of the scene): a click counts only
// once the guard timer has run out.

#include "game/stages/ContinueButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class Window;

class ContinueButton : public ClickRelay, public ContinueButtonChannels {
    PD_COMPONENT(ContinueButton)
public:
    ContinueButton() = default;
    void OnButtonClicked() override;
    void OnWindowOpened() { _interactiveTimer = 1; }

    float interactiveTimer() const { return _interactiveTimer; }

protected:
    /// Listens to its button and to the window it sits in.
    void OnAttach() override;
    /// The guard falls by the frame's delta time, unclamped.
    void OnTick() override;

private:
    Window* _parentWindow = nullptr;
    float _interactiveTimer = 1;
};

}  // namespace pd
