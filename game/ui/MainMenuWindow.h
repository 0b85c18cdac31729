#pragma once
// A stage screen adapter: opens and closes the window on its own object on
// the stage's channels. Its subscriptions last as long as the component,
// which for the scene's screens is the life of the scene.

#include "game/ui/ScreenAdapter.h"

namespace pd {

class StageConfig;

/// Opens on every stage spawn, closes on the stage start.
class MainMenuWindow : public ScreenAdapter {
    PD_COMPONENT(MainMenuWindow)
public:
    void OnNextStageRequested(int stageId, StageConfig* config);
    void OnStageStarted(int stageId);

protected:
    void OnAttach() override;
};

}  // namespace pd
