#pragma once
// Gives every stage a fresh opponent canvas: on each stage spawn the
// previous one is destroyed and a new one is made from the config's
// template as a child of this object (keeping the template's local pose),
// named "EnemyCanvas", then announced.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/EnemyCanvasSpawnerViewChannels.h"
#include "game/contest/EnemyConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StageConfig;

class EnemyCanvasSpawnerView : public Component, public EnemyCanvasSpawnerViewChannels, public Injectable {
    PD_COMPONENT(EnemyCanvasSpawnerView)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("config", config); }
    void OnStageSpawnRequested(int stageId, StageConfig* stageConfig);

    EnemyCanvasView* spawnedCanvas() const { return _spawnedCanvas.get(); }

protected:
    void OnAttach() override;

private:
    EnemyConfig* config = nullptr;
    Transform* _transformCached = nullptr;
    Handle<EnemyCanvasView> _spawnedCanvas;
};

}  // namespace pd
