/*
 * Replaces the opponent canvas at each stage spawn request and announces the new one, from which
 * JudgesController takes the transform it moves.
 */
#include "game/contest/EnemyCanvasSpawnerView.h"

#include "engine/scene/Scene.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void EnemyCanvasSpawnerView::OnAttach() {
    _transformCached = &transform();
    subscriptions().Add<&EnemyCanvasSpawnerView::OnStageSpawnRequested>(StagesControllerChannels::RequestStageSpawn,
                                                                        this);
}

void EnemyCanvasSpawnerView::OnStageSpawnRequested(int, StageConfig*) {
    if (EnemyCanvasView* old = _spawnedCanvas.get()) Destroy(&old->gameObject());
    _spawnedCanvas = nullptr;
    // The old canvas is already gone here, and without a template nothing is announced for the
    // stage.
    if (!config->enemyCanvasTemplate) return;
    GameObject& copy = gameObject().scene()->Instantiate(*config->enemyCanvasTemplate.object, _transformCached);
    copy.SetName("EnemyCanvas");
    auto* canvas = copy.GetComponent<EnemyCanvasView>();
    // Set before the announcement, so a subscriber that calls spawnedCanvas() gets the new canvas.
    _spawnedCanvas.Reset(canvas);
    CanvasSpawned.Raise(canvas);
}

}  // namespace pd
