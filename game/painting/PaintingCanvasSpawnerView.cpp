#include "game/painting/PaintingCanvasSpawnerView.h"

#include "engine/scene/Scene.h"
#include "game/stages/StagesController.h"

namespace pd {

void PaintingCanvasSpawnerView::OnAttach() {
    _transformCached = &transform();
    StagesController::RequestStageSpawn.Subscribe<&PaintingCanvasSpawnerView::OnStageSpawnRequested>(this);
}

void PaintingCanvasSpawnerView::OnDetach() {
    StagesController::RequestStageSpawn.Unsubscribe<&PaintingCanvasSpawnerView::OnStageSpawnRequested>(this);
}

void PaintingCanvasSpawnerView::OnStageSpawnRequested(int, StageConfig*) {
    if (PaintableCanvasView* old = _spawnedCanvas.get()) Destroy(&old->gameObject());
    if (!config->paintCanvasTemplate) return;
    GameObject& copy = gameObject().scene()->Instantiate(*config->paintCanvasTemplate.object, _transformCached);
    copy.SetName("PlayerCanvas");
    auto* canvas = copy.GetComponent<PaintableCanvasView>();
    _spawnedCanvas.Reset(canvas);
    CanvasSpawned.Raise(canvas);
}

}  // namespace pd
