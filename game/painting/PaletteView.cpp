/*
 * Rebuilds the palette's blobs for each requested display item and animates their appearance. A
 * spawn request destroys the old blobs and instantiates new ones under the spawn points; a stage
 * start resets the timer; each tick samples the curve once and hands that value to the blobs in
 * _spawnedPaints, so they grow in step.
 */
#include "game/painting/PaletteView.h"

#include "engine/app/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/painting/PaintColorView.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void PaletteView::RemapReferences(const CloneMap& map) {
    for (auto*& t : paintSpawnPoints) map.Remap(t);
}

void PaletteView::OnAttach() {
    _spawnedPaints.clear();
    Subscriptions& subs = subscriptions();
    subs.Add<&PaletteView::OnItemSpawnRequested>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
    subs.Add<&PaletteView::OnStageStarted>(StagesControllerChannels::StageStarted, this);
}

void PaletteView::ClearPreviousColors() {
    for (PaintColorView* blob : _spawnedPaints) Destroy(&blob->gameObject());
    // The list is emptied along with the objects, so the tick's loop cannot reach a destroyed
    // blob.
    _spawnedPaints.clear();
}

void PaletteView::OnItemSpawnRequested(DisplayItemConfig* item) {
    ClearPreviousColors();
    // The old blobs are already gone here, so a null item leaves the palette empty.
    if (!item || !_config->paintTemplate) return;
    const size_t n = item->itemColors.size();
    if (n > paintSpawnPoints.size())
        Log::Warning("PaletteView: item \"" + item->itemId + "\" has " + std::to_string(n) + " colours but only " +
                     std::to_string(paintSpawnPoints.size()) + " spawn points; the extra colours get no blob");
    Scene* scene = gameObject().scene();
    for (size_t i = 0; i < n && i < paintSpawnPoints.size(); ++i) {
        // An empty spawn point drops its own colour and does not shift the rest: with three
        // colours and point 1 null, colours 0 and 2 still land on points 0 and 2.
        if (!paintSpawnPoints[i]) continue;
        GameObject& blobObject = scene->Instantiate(*_config->paintTemplate.object, paintSpawnPoints[i]);
        blobObject.SetName("PaintBlob" + std::to_string(i));
        auto* blob = blobObject.GetComponent<PaintColorView>();
        blob->Initialize(item->itemColors[i]);
        _spawnedPaints.push_back(blob);
    }
}

void PaletteView::OnStageStarted(int) {
    _paintsShouldAppear = true;
    _paintsAppearTimer = 0;
}

void PaletteView::HandlePaintsAppear() {
    if (!_paintsShouldAppear) return;
    _paintsAppearTimer += Time::deltaTime();
    const float v = _config->paintBlobAppearAnimation.Evaluate(_paintsAppearTimer);
    for (PaintColorView* blob : _spawnedPaints) blob->ChangeAnimationState(v);
}

}  // namespace pd
