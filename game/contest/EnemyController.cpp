/*
 * Picks the opponent's name and painting at random and passes them on through its channels. The
 * name goes out at once on a stage spawn request, while the painting is held in
 * _currentEnemyTexture from the item's announcement until the reveal starts. The item has to be
 * announced before the reveal, or the painting held from before is sent.
 */
#include "game/contest/EnemyController.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void EnemyController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&EnemyController::OnStageSpawnRequested>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&EnemyController::OnDisplayItemSpawned>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
    subs.Add<&EnemyController::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
}

void EnemyController::OnStageSpawnRequested(int, StageConfig*) {
    const int n = static_cast<int>(_config->enemyNames.size());
    if (n == 0) {
        // Content validation requires a name; the label keeps its text.
        Log::Error("EnemyController: the opponent config has no name to draw");
        return;
    }
    // With three names the draw is 0, 1 or 2, so the index stays inside the list. The early return
    // above keeps an empty list from being indexed.
    EnemyNameDefined.Raise(_config->enemyNames[static_cast<size_t>(Random::Range(n))]);
}

void EnemyController::OnDisplayItemSpawned(DisplayItemConfig* displayItem) {
    // A null item counts as one without paintings, so both cases take the same error path.
    const int n = displayItem ? static_cast<int>(displayItem->enemyPaintings.size()) : 0;
    if (n == 0) {
        // Content validation requires a painting per item; show none rather
        // than the previous item's.
        Log::Error("EnemyController: the display item has no opponent painting to draw");
        _currentEnemyTexture = nullptr;
        return;
    }
    _currentEnemyTexture = displayItem->enemyPaintings[static_cast<size_t>(Random::Range(n))];
}

// The texture may be null here; EnemyCanvasView then leaves its canvas unchanged.
void EnemyController::OnRevealingStarted() { RequestTextureApply.Raise(_currentEnemyTexture); }

}  // namespace pd
