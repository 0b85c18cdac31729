#pragma once
// The number of the stage after the one being played (stage index + 2), by
// default without a prefix. Set when a stage starts.

#include "game/stages/StageNumberLabel.h"

namespace pd {

class NextStageLabel : public StageNumberLabel {
    PD_COMPONENT(NextStageLabel)
public:
    NextStageLabel() : StageNumberLabel(/*addPrefixByDefault=*/false, /*offset=*/2) {}
    void OnStageStarted(int stageIndex);

protected:
    void OnAttach() override;
};

}  // namespace pd
