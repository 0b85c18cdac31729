#include "game/contest/DisplayStandView.h"

#include "engine/scene/Scene.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"

namespace pd {

void DisplayStandView::OnAttach() {
    _transformCached = &transform();
    subscriptions().Add<&DisplayStandView::OnItemSpawnRequested>(DisplayControllerChannels::DisplayItemSpawnRequested,
                                                                 this);
}

void DisplayStandView::OnItemSpawnRequested(DisplayItemConfig* item) {
    if (DisplayItemView* old = _spawnedItem.get()) Destroy(&old->gameObject());
    _spawnedItem = nullptr;
    if (!item || !item->itemView) return;
    GameObject& copy = gameObject().scene()->Instantiate(*item->itemView.object, _transformCached);
    _spawnedItem.Reset(copy.GetComponent<DisplayItemView>());
}

}  // namespace pd
