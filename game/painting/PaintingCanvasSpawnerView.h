#pragma once
// Gives every stage a fresh, blank player canvas: on each stage spawn the
// previous canvas is destroyed and a new one is made from the canvas
// template as a child of this object, then announced.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/painting/PaintableCanvasView.h"
#include "game/painting/PaintingCanvasSpawnerViewChannels.h"
#include "game/painting/PaintingConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StageConfig;

class PaintingCanvasSpawnerView : public Component, public PaintingCanvasSpawnerViewChannels, public Injectable {
    PD_COMPONENT(PaintingCanvasSpawnerView)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("config", config); }
    void OnStageSpawnRequested(int stageId, StageConfig* stageConfig);

    PaintableCanvasView* spawnedCanvas() const { return _spawnedCanvas.get(); }

protected:
    void OnAttach() override;

private:
    PaintingConfig* config = nullptr;
    Transform* _transformCached = nullptr;
    Handle<PaintableCanvasView> _spawnedCanvas;
};

}  // namespace pd
