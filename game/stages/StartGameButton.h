#pragma once
// Starts the spawned stage. Inside a window (the main menu) the button is
// dead for a moment each time that window opens: a second tap on the button
// that opened the menu (continue, at another place, but fingers slip) or a
// tap on a menu still fading in never starts the stage unseen.

#include "game/stages/StartGameButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class Window;

class StartGameButton : public ClickRelay, public StartGameButtonChannels {
    PD_COMPONENT(StartGameButton)
public:
    /// Seconds the button stays dead after its window opens.
    static constexpr float kGuardTime = 0.4f;

    StartGameButton() = default;
    void OnButtonClicked() override;
    void OnWindowOpened() { _interactiveTimer = kGuardTime; }

    float interactiveTimer() const { return _interactiveTimer; }

protected:
    /// Listens to its button and, when it has one, to the window it sits in.
    void OnAttach() override;
    /// The guard falls by the frame's delta time.
    void OnTick() override;

private:
    Window* _parentWindow = nullptr;
    float _interactiveTimer = 0;
};

}  // namespace pd
