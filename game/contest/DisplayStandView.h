#pragma once
// The stand: shows the model of the announced display item, one at a time.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/DisplayItemView.h"

namespace pd {

class DisplayItemConfig;

class DisplayStandView : public Component {
    PD_COMPONENT(DisplayStandView)
public:
    void OnItemSpawnRequested(DisplayItemConfig* item);
    DisplayItemView* spawnedItem() const { return _spawnedItem.get(); }

protected:
    void OnAttach() override;

private:
    Transform* _transformCached = nullptr;
    Handle<DisplayItemView> _spawnedItem;
};

}  // namespace pd
