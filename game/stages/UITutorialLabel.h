#pragma once
// A hint shown on one stage of the player's progress only: its label is
// enabled when the spawned stage's index equals showTutorialOnStage and
// disabled on every other spawn. The index is the stored stage number, so
// once that stage is won the hint never shows again.

#include "engine/scene/Component.h"

namespace pd {

class StageConfig;
class TextLabel;

class UITutorialLabel : public Component {
    PD_COMPONENT(UITutorialLabel)
public:
    /// The 0-based stage index the hint shows on. Default 0.
    int showTutorialOnStage = 0;

    void OnStageStarted(int stageIndex, StageConfig* config);

protected:
    /// Finds the label on its own object and listens to RequestStageSpawn.
    void OnAttach() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
