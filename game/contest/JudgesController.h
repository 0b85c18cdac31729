#pragma once
// The judging. At every stage spawn it draws the panel (at most five judges
// of the pool, kept in pool order) and asks the spawner to seat it. When the
// reveal ends it starts the votes: each tick the timer advances, and once it
// reaches the next of the config's judgingTimings one vote is cast (at most
// one a tick, so votes due together follow on consecutive ticks); when it
// reaches the last timing the five results are announced. Meanwhile both
// canvases glide to their judging poses, and stop where they are at the end.
//
// A vote is for the player when the preferences int "debug_forceWin" is 1,
// else for the opponent when "debug_forceFail" is 1, else for the player
// three times in four (a draw below 4 that is not 0). Both keys are read
// afresh for every vote.
//
//   Idle   --RevealingFinished / JudgingStarted-->  Voting (results, timer and count cleared)
//   Voting --last timing reached / JudgingFinished-->  Idle

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/EnemyCanvasSpawnerViewChannels.h"
#include "game/contest/JudgesConfig.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StageConfig;

class JudgesController : public Component, public JudgesControllerChannels, public Injectable {
    PD_COMPONENT(JudgesController)
public:
    static constexpr const char* kForceWinKey = "debug_forceWin";
    static constexpr const char* kForceFailKey = "debug_forceFail";

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    void OnStageSpawned(int stageId, StageConfig* stageConfig);
    void OnRevealingFinished();
    void OnCanvasSpawned(PaintableCanvasView* canvas);
    void OnEnemyCanvasSpawned(EnemyCanvasView* canvas);

    bool isVoting() const { return _isVoting; }
    int votes() const { return _votes; }
    const std::vector<bool>& results() const { return _results; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    void HandleVoting();
    void HandleCanvasesMovement();
    static bool DecideVote();

    JudgesConfig* _config = nullptr;
    Handle<Transform> _playerCanvasTransform;
    Handle<Transform> _enemyCanvasTransform;
    bool _isVoting = false;
    std::vector<bool> _results = std::vector<bool>(JudgingLimits::kResults, false);
    float _votingTimer = 0;
    int _votes = 0;
};

}  // namespace pd
