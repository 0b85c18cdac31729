#pragma once
// A stage screen adapter: opens and closes the window on its own object on
// the stage's channels. Its subscriptions last as long as the component,
// which for the scene's screens is the life of the scene.

#include "game/ui/ScreenAdapter.h"

namespace pd {

/// Opens on the start button's request, closes when painting is finished,
/// and also when the stage ends while it is still open (a skip): its skip
/// and finish buttons must not stay live under the next stage's menu.
class GameplayWindow : public ScreenAdapter {
    PD_COMPONENT(GameplayWindow)
public:
    void OnGameStartRequested();
    void OnPaintingFinished();
    void OnStageFinished(int stageId, bool success);

protected:
    void OnAttach() override;
};

}  // namespace pd
