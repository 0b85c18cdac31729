/*
 * Listens for stage spawn requests from attach onwards and answers each by swapping one canvas for
 * another. The handle is set before CanvasSpawned is raised, so a subscriber that calls
 * spawnedCanvas() already gets the new view.
 */
#include "game/painting/PaintingCanvasSpawnerView.h"

#include "engine/scene/Scene.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void PaintingCanvasSpawnerView::OnAttach() {
    _transformCached = &transform();
    subscriptions().Add<&PaintingCanvasSpawnerView::OnStageSpawnRequested>(StagesControllerChannels::RequestStageSpawn,
                                                                           this);
}

void PaintingCanvasSpawnerView::OnStageSpawnRequested(int, StageConfig*) {
    if (PaintableCanvasView* old = _spawnedCanvas.get()) Destroy(&old->gameObject());
    // Without a template the old canvas is still destroyed, but nothing replaces it and
    // CanvasSpawned is not raised.
    if (!config->paintCanvasTemplate) return;
    GameObject& copy = gameObject().scene()->Instantiate(*config->paintCanvasTemplate.object, _transformCached);
    copy.SetName("PlayerCanvas");
    auto* canvas = copy.GetComponent<PaintableCanvasView>();
    _spawnedCanvas.Reset(canvas);
    CanvasSpawned.Raise(canvas);
}

}  // namespace pd
