#pragma once
// Resolves the current stage as won.

#include "game/stages/SkipStageButtonChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class SkipStageButton : public ClickRelay, public SkipStageButtonChannels {
    PD_COMPONENT(SkipStageButton)
public:
    SkipStageButton() = default;
    void OnButtonClicked() override { SkipRequested.Raise(); }
};

}  // namespace pd
