/*
 * Hands the index of each RequestStageSpawn to the base label, whose OnAttach must first find the
 * text label to write to.
 */
#include "game/stages/CurrentStageLabel.h"

#include "game/stages/StagesControllerChannels.h"

namespace pd {

void CurrentStageLabel::OnAttach() {
    StageNumberLabel::OnAttach();
    subscriptions().Add<&CurrentStageLabel::OnStageStarted>(StagesControllerChannels::RequestStageSpawn, this);
}

void CurrentStageLabel::OnStageStarted(int stageIndex, StageConfig*) { ShowStage(stageIndex); }

}  // namespace pd
