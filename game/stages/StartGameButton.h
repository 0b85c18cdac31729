#pragma once
// Starts the spawned stage.

#include "engine/core/Channel.h"
#include "game/ui/ClickRelay.h"

namespace pd {

class StartGameButton : public ClickRelay {
    PD_COMPONENT(StartGameButton)
public:
    static inline Channel<> RequestGameStart{"StartGameButton.RequestGameStart"};

    StartGameButton() = default;
    void OnButtonClicked() override { RequestGameStart.Raise(); }
};

}  // namespace pd
