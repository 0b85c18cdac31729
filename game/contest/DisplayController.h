#pragma once
// Chooses the display item of each spawned stage — the stage number modulo
// the item count, so items cycle in list order past the end of the stage
// list — and announces it.

#include "engine/scene/Component.h"
#include "game/contest/DisplayConfig.h"
#include "game/contest/DisplayControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StageConfig;

class DisplayController : public Component, public DisplayControllerChannels, public Injectable {
    PD_COMPONENT(DisplayController)
public:
    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }
    void OnStageSpawned(int stageId, StageConfig* stageConfig);

    DisplayItemConfig* currentDisplayItem() const { return _currentDisplayItem; }

protected:
    void OnAttach() override;

private:
    DisplayConfig* _config = nullptr;
    DisplayItemConfig* _currentDisplayItem = nullptr;
};

}  // namespace pd
