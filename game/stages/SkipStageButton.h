#pragma once
// Resolves the current stage as won.

#include "engine/core/Channel.h"
#include "game/ui/ClickRelay.h"

namespace pd {

class SkipStageButton : public ClickRelay {
    PD_COMPONENT(SkipStageButton)
public:
    static inline Channel<> SkipRequested{"SkipStageButton.SkipRequested"};

    SkipStageButton() = default;
    void OnButtonClicked() override { SkipRequested.Raise(); }
};

}  // namespace pd
