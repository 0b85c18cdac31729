/*
 * Feeds the base label from StageStarted, not from the spawn, so a spawn alone leaves the earlier
 * number showing.
 */
#include "game/stages/NextStageLabel.h"

#include "game/stages/StagesControllerChannels.h"

namespace pd {

void NextStageLabel::OnAttach() {
    StageNumberLabel::OnAttach();
    subscriptions().Add<&NextStageLabel::OnStageStarted>(StagesControllerChannels::StageStarted, this);
}

void NextStageLabel::OnStageStarted(int stageIndex) { ShowStage(stageIndex); }

}  // namespace pd
