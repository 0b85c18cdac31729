#pragma once
// The number of the stage being played, 1-based, by default after the
// prefix: "Level 1" for stage index 0. Set on every stage spawn.

#include "game/stages/StageNumberLabel.h"

namespace pd {

class StageConfig;

class CurrentStageLabel : public StageNumberLabel {
    PD_COMPONENT(CurrentStageLabel)
public:
    CurrentStageLabel() : StageNumberLabel(/*addPrefixByDefault=*/true, /*offset=*/1) {}
    void OnStageStarted(int stageIndex, StageConfig* config);

protected:
    void OnAttach() override;
};

}  // namespace pd
