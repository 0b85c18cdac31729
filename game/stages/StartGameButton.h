#pragma once
// Starts the spawned stage.

#include "game/stages/StartGameButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class StartGameButton : public ClickRelay, public StartGameButtonChannels {
    PD_COMPONENT(StartGameButton)
public:
    StartGameButton() = default;
    void OnButtonClicked() override { RequestGameStart.Raise(); }
};

}  // namespace pd
