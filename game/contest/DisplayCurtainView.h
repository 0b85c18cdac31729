#pragma once
// The curtain in front of the stand: closes ("Close") on every stage spawn
// and opens ("Open") when the player starts the stage.

#include "engine/scene/Component.h"

namespace pd {

class Animator;
class StageConfig;

class DisplayCurtainView : public Component {
    PD_COMPONENT(DisplayCurtainView)
public:
    void OnStageSpawn(int stageId, StageConfig* stageConfig);
    void OnStageStarted(int stageId);

protected:
    void OnAttach() override;

private:
    Animator* _animatorCached = nullptr;
};

}  // namespace pd
