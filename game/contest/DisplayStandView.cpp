#include "game/contest/DisplayStandView.h"

#include "engine/scene/Scene.h"
#include "game/contest/DisplayController.h"

namespace pd {

void DisplayStandView::OnAttach() {
    _transformCached = &transform();
    DisplayController::DisplayItemSpawnRequested.Subscribe<&DisplayStandView::OnItemSpawnRequested>(this);
}

void DisplayStandView::OnDetach() {
    DisplayController::DisplayItemSpawnRequested.Unsubscribe<&DisplayStandView::OnItemSpawnRequested>(this);
}

void DisplayStandView::OnItemSpawnRequested(DisplayItemConfig* item) {
    if (DisplayItemView* old = _spawnedItem.get()) Destroy(&old->gameObject());
    _spawnedItem = nullptr;
    if (!item || !item->itemView) return;
    GameObject& copy = gameObject().scene()->Instantiate(*item->itemView.object, _transformCached);
    _spawnedItem.Reset(copy.GetComponent<DisplayItemView>());
}

}  // namespace pd
