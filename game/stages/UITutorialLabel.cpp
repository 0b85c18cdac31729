/*
 * Switches a label on or off at each RequestStageSpawn by comparing the announced index with the
 * configured one.
 */
#include "game/stages/UITutorialLabel.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void UITutorialLabel::OnAttach() {
    _label = GetComponent<TextLabel>();
    // Only logged: the subscription is still made, and the null test in OnStageStarted() turns
    // each spawn into a no-op.
    if (!_label) Log::Error("UITutorialLabel on \"" + gameObject().Path() + "\" needs a TextLabel on its object");
    subscriptions().Add<&UITutorialLabel::OnStageStarted>(StagesControllerChannels::RequestStageSpawn, this);
}

void UITutorialLabel::OnStageStarted(int stageIndex, StageConfig*) {
    if (_label) _label->SetEnabled(stageIndex == showTutorialOnStage);
}

}  // namespace pd
