/*
 * Keeps a row of paint tubes in step with the game: a spawn request restarts the animation and
 * deals the item's colours out to the tubes, and a stage start triggers the squeeze. The tubes are
 * gathered once, when attached, and addressed by their position in that list.
 */
#include "game/painting/PaintTubesController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/painting/PaintTubeView.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void PaintTubesController::OnAttach() {
    _animatorCached = GetComponent<Animator>();
    // Emptied first so that attaching again cannot keep tubes from the earlier time.
    _paintTubes.clear();
    // Tubes inactive at this moment are left out and get no colour later.
    gameObject().GetComponentsInChildren<PaintTubeView>(_paintTubes, /*includeInactive=*/false);
    Subscriptions& subs = subscriptions();
    subs.Add<&PaintTubesController::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&PaintTubesController::ObjectSpawnRequested>(DisplayControllerChannels::DisplayItemSpawnRequested, this);
}

void PaintTubesController::ObjectSpawnRequested(DisplayItemConfig* item) {
    if (_animatorCached) _animatorCached->SetTrigger("Restart");
    // No item counts as no colours, which hides every tube. With 5 tubes and 3 colours, tubes 0 to
    // 2 are coloured and 3 and 4 get nullptr and hide; colours beyond the last tube are ignored.
    const size_t colours = item ? item->itemColors.size() : 0;
    for (size_t i = 0; i < _paintTubes.size(); ++i)
        _paintTubes[i]->SetTubeColor(i < colours ? item->itemColors[i] : nullptr);
}

void PaintTubesController::OnStageStarted(int) {
    if (_animatorCached) _animatorCached->SetTrigger("Squeeze");
}

}  // namespace pd
