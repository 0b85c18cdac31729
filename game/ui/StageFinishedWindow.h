#pragma once
// A stage screen adapter: opens and closes the window on its own object on
// the stage's channels. Its subscriptions last as long as the component,
// which for the scene's screens is the life of the scene.

#include "game/ui/ScreenAdapter.h"

namespace pd {

/// Opens when the stage is resolved, won or lost; closes on continue.
class StageFinishedWindow : public ScreenAdapter {
    PD_COMPONENT(StageFinishedWindow)
public:
    void OnStageFinished(int stageId, bool success);
    void OnNextStageRequested();

protected:
    void OnAttach() override;
};

}  // namespace pd
