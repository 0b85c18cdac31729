#pragma once
// The spine of the game: keeps the number of the stage being played,
// stores it, spawns each stage, starts it on request and resolves it as won
// or lost from the judges' votes or a skip.
//
// One stage: RequestStageSpawn, StageProgressChanged(0) → (start request)
// StageStarted → (votes or skip) StageFinished, once → (continue request)
// the next spawn: the next index after a win, the same after a loss. The
// stage number is 0-based, grows by one per won stage and is never clamped
// to the stage list (past its end the last stage config is passed); it stops
// at the largest int, where a win stores the same number again.

#include <vector>

#include "engine/scene/Component.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/di/DiContainer.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

class StagesController : public Component, public StagesControllerChannels, public Injectable {
    PD_COMPONENT(StagesController)
public:
    /// The preferences key holding the 0-based number of the next stage to play.
    static constexpr const char* kStagePrefsKey = "Stage";

    void DeclareInjections(Injector& injector) override { injector.Field("_stages", _stages); }

    void OnGameStartRequeted();
    void OnSkipRequested();
    void OnNextStageRequested();
    void OnJudgingFinished(const std::vector<bool>& results);
    /// Whatever form the SDK reports, sets the consent for non-personalised ads.
    void ConsentReady(ConsentFormType formType);

    void FinishStageSuccess();
    void FinishStageFailure();

    int currentStageId() const { return _currentStageId; }
    bool stageResolved() const { return _stageResolved; }
    const std::vector<StageConfig*>& stages() const { return _stages; }

protected:
    /// Sets 60 frames per second and multi-touch off, reads the stored
    /// stage number and subscribes the handlers.
    void OnAttach() override;
    /// Spawns the stored stage.
    void OnStart() override;

private:
    std::vector<StageConfig*> _stages;
    int _currentStageId = 0;
    bool _stageResolved = false;
};

}  // namespace pd
