#pragma once
// The contestants' characters and the player's name.
//
// Stage spawn: asks the player's and then the opponent's spawn point for a
// fresh character, lets go of any held canvas and announces the name. Stage
// end: asks the victory point for the winner (the player's character after a
// win, the opponent's after a loss) and from then on brings the winner's
// canvas into the holding pose each tick, until the next spawn.
//
// The name is the preferences string "playerName" ("Player" while it is
// absent), read when attached. A change stores and announces it exactly as
// typed: no trimming, no length limit, empty allowed.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/CharactersConfig.h"
#include "game/contest/CharactersControllerChannels.h"
#include "game/contest/EnemyCanvasSpawnerViewChannels.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StageConfig;

class CharactersController : public Component, public CharactersControllerChannels, public Injectable {
    PD_COMPONENT(CharactersController)
public:
    static constexpr const char* kPlayerNameKey = "playerName";
    static constexpr const char* kDefaultPlayerName = "Player";

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    void OnStageSpawnRequested(int stageId, StageConfig* stageConfig);
    void OnStageFinished(int stageId, bool success);
    void OnPlayerCanvasSpawned(PaintableCanvasView* canvas);
    void OnEnemyCanvasSpawned(EnemyCanvasView* canvas);
    void OnChangeNameRequested(const std::string& newName);

    const std::string& playerName() const { return _playerName; }
    /// The canvas being brought into the holding pose, or none.
    Transform* activeCanvas() const { return _activeCanvas.get(); }

protected:
    void OnAttach() override;
    void OnTick() override { HandleCanvasMovement(); }

private:
    void HandleCanvasMovement();

    CharactersConfig* _config = nullptr;
    Handle<Transform> _playerTransform;
    Handle<Transform> _enemyTransform;
    Handle<Transform> _activeCanvas;
    std::string _playerName = kDefaultPlayerName;
};

}  // namespace pd
