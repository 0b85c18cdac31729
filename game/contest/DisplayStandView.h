#pragma once
// The stand: holds the model of the announced display item, one at a time.
// The model of a new stage is placed hidden and shown when the stage starts:
// the curtain closes over the stand while the next stage is spawned, and no
// frame may show the item before the curtain opens for it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/DisplayItemView.h"

namespace pd {

class DisplayItemConfig;

class DisplayStandView : public Component {
    PD_COMPONENT(DisplayStandView)
public:
    void OnItemSpawnRequested(DisplayItemConfig* item);
    /// Shows the model placed at the spawn.
    void OnStageStarted(int stageId);
    DisplayItemView* spawnedItem() const { return _spawnedItem.get(); }

protected:
    void OnAttach() override;

private:
    Transform* _transformCached = nullptr;
    Handle<DisplayItemView> _spawnedItem;
};

}  // namespace pd
