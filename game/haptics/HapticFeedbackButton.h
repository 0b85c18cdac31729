#pragma once
// Asks for the button-press pulse when its object is pressed (a UI button,
// or a tappable 3D object such as a paint blob).

#include "game/haptics/HapticFeedbackButtonChannels.h"
#include "game/widgets/PressRelay.h"

namespace pd {

class HapticFeedbackButton : public PressRelay, public HapticFeedbackButtonChannels {
    PD_COMPONENT(HapticFeedbackButton)
public:
    HapticFeedbackButton() = default;
    void OnButtonClicked() override { RequestHapticFeedback.Raise(); }
};

}  // namespace pd
