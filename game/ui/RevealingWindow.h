#pragma once
// A stage screen adapter: opens and closes the window on its own object on
// the stage's channels. Its subscriptions last as long as the component,
// which for the scene's screens is the life of the scene.

#include "game/ui/ScreenAdapter.h"

namespace pd {

/// Open while the canvases are revealed.
class RevealingWindow : public ScreenAdapter {
    PD_COMPONENT(RevealingWindow)
public:
    void OnRevealingStarted();
    void OnRevealingFinished();

protected:
    void OnAttach() override;
};

}  // namespace pd
