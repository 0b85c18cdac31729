#pragma once
// Asks for a button sound when its object is pressed (a UI button, or a
// tappable 3D object such as a paint blob): exactly one request, the first
// flag set in the order positive, negative, purchase; none when all are
// clear.

#include "game/audio/SFXButtonChannels.h"
#include "game/widgets/PressRelay.h"

namespace pd {

class SFXButton : public PressRelay, public SFXButtonChannels {
    PD_COMPONENT(SFXButton)
public:
    SFXButton() = default;

    bool isPositive = true;
    bool isNegative = false;
    bool isPurchase = false;

    void OnButtonClicked() override {
        if (isPositive)
            RequestPositiveSoundEffect.Raise();
        else if (isNegative)
            RequestNegativeSoundEffect.Raise();
        else if (isPurchase)
            RequestPurchaseSoundEffect.Raise();
    }
};

}  // namespace pd
