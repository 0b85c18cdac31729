#pragma once
// Ends the application (the button of the quit-confirmation window).

#include "engine/app/Application.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class QuitGameButton : public ClickRelay {
    PD_COMPONENT(QuitGameButton)
public:
    QuitGameButton() = default;
    void OnButtonClicked() override { Application::Quit(); }
};

}  // namespace pd
