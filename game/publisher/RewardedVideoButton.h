#pragma once
// A rewarded-video offer as a button inside a window: each time the window
// opens, the button becomes interactable and RewardedLocation reports
// (adType, true). A click on it is an ad layer's business, not handled here.

#include "engine/scene/Component.h"
#include "game/publisher/RewardedVideoButtonChannels.h"

namespace pd {

class Button;
class Window;

class RewardedVideoButton : public Component, public RewardedVideoButtonChannels {
    PD_COMPONENT(RewardedVideoButton)
public:
    RewardedVideoType adType = RewardedVideoType::None;

    void OnWindowOpened();

protected:
    /// Takes the button on its object and the nearest window above it.
    void OnAttach() override;

private:
    Button* _button = nullptr;
    Window* _parentWindow = nullptr;
};

}  // namespace pd
