#pragma once
// A stage screen adapter: opens and closes the window on its own object on
// the stage's channels. Its subscriptions last as long as the component,
// which for the scene's screens is the life of the scene.

#include <vector>

#include "game/ui/ScreenAdapter.h"

namespace pd {

/// Open while the judges vote.
class JudgesWindow : public ScreenAdapter {
    PD_COMPONENT(JudgesWindow)
public:
    void OnJudgingStarted();
    void OnJudgingFinished(const std::vector<bool>& votes);

protected:
    void OnAttach() override;
};

}  // namespace pd
