#pragma once
// A rewarded-video offer as a UI group inside a window: each time the window
// opens, the group shows and takes input only if a video is ready (alpha 1,
// interactable, blocking), else it hides (alpha 0, inert, passing input
// through), and RewardedLocation reports (adType, ready). An ad layer says
// whether a video is ready through OnRewardedReady(), applied at the next
// opening; until it does, nothing is ready.

#include "engine/scene/Component.h"
#include "game/publisher/RewardedVideoCanvasGroupChannels.h"

namespace pd {

class CanvasGroup;
class Window;

class RewardedVideoCanvasGroup : public Component, public RewardedVideoCanvasGroupChannels {
    PD_COMPONENT(RewardedVideoCanvasGroup)
public:
    RewardedVideoType adType = RewardedVideoType::None;

    void OnWindowOpened();
    void OnRewardedReady(bool isReady) { _rewardedIsReady = isReady; }

protected:
    /// Takes the group on its object and the nearest window above it.
    void OnAttach() override;

private:
    CanvasGroup* _canvasGroup = nullptr;
    Window* _parentWindow = nullptr;
    bool _rewardedIsReady = false;
};

}  // namespace pd
