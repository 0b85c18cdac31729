#pragma once
// The opponent: draws its name at every stage spawn and one of the item's
// ready-made paintings whenever an item is announced, and hands the painting
// to the opponent's canvas when the reveal starts. The draws use the shared
// random generator and are independent of each other and of earlier stages.

#include <memory>

#include "engine/scene/Component.h"
#include "game/contest/EnemyConfig.h"
#include "game/contest/EnemyControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class DisplayItemConfig;
class StageConfig;

class EnemyController : public Component, public EnemyControllerChannels, public Injectable {
    PD_COMPONENT(EnemyController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    void OnStageSpawnRequested(int stageId, StageConfig* stageConfig);
    void OnDisplayItemSpawned(DisplayItemConfig* displayItem);
    void OnRevealingStarted();

    /// The painting drawn for the current item; none before the first item.
    const std::shared_ptr<Texture>& currentEnemyTexture() const { return _currentEnemyTexture; }

protected:
    void OnAttach() override;

private:
    EnemyConfig* _config = nullptr;
    std::shared_ptr<Texture> _currentEnemyTexture;
};

}  // namespace pd
