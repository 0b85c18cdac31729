/*
 * Keeps one display item model on the stand. An announced item replaces the old model with a
 * hidden copy of its template, and the stage start makes that copy visible, so the item has to be
 * announced before the start.
 */
#include "game/contest/DisplayStandView.h"

#include "engine/scene/Scene.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void DisplayStandView::OnAttach() {
    _transformCached = &transform();
    Subscriptions& subs = subscriptions();
    subs.Add<&DisplayStandView::OnItemSpawnRequested>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
    subs.Add<&DisplayStandView::OnStageStarted>(StagesControllerChannels::StageStarted, this);
}

void DisplayStandView::OnItemSpawnRequested(DisplayItemConfig* item) {
    // The old model goes before the new item is looked at, so no item, or one without a template,
    // leaves the stand empty.
    if (DisplayItemView* old = _spawnedItem.get()) Destroy(&old->gameObject());
    _spawnedItem = nullptr;
    if (!item || !item->itemView) return;
    GameObject& copy = gameObject().scene()->Instantiate(*item->itemView.object, _transformCached);
    copy.SetActive(false);  // until the stage starts
    _spawnedItem.Reset(copy.GetComponent<DisplayItemView>());
}

void DisplayStandView::OnStageStarted(int) {
    if (DisplayItemView* item = _spawnedItem.get()) item->gameObject().SetActive(true);
}

}  // namespace pd
