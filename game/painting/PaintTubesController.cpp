#include "game/painting/PaintTubesController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/contest/DisplayController.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/painting/PaintTubeView.h"
#include "game/stages/StagesController.h"

namespace pd {

void PaintTubesController::OnAttach() {
    _animatorCached = GetComponent<Animator>();
    _paintTubes.clear();
    gameObject().GetComponentsInChildren<PaintTubeView>(_paintTubes, /*includeInactive=*/false);
    StagesController::StageStarted.Subscribe<&PaintTubesController::OnStageStarted>(this);
    DisplayController::DisplayItemSpawnRequested.Subscribe<&PaintTubesController::ObjectSpawnRequested>(this);
}

void PaintTubesController::OnDetach() {
    StagesController::StageStarted.Unsubscribe<&PaintTubesController::OnStageStarted>(this);
    DisplayController::DisplayItemSpawnRequested.Unsubscribe<&PaintTubesController::ObjectSpawnRequested>(this);
}

void PaintTubesController::ObjectSpawnRequested(DisplayItemConfig* item) {
    if (_animatorCached) _animatorCached->SetTrigger("Restart");
    const size_t colours = item ? item->itemColors.size() : 0;
    for (size_t i = 0; i < _paintTubes.size(); ++i)
        _paintTubes[i]->SetTubeColor(i < colours ? item->itemColors[i] : nullptr);
}

void PaintTubesController::OnStageStarted(int) {
    if (_animatorCached) _animatorCached->SetTrigger("Squeeze");
}

}  // namespace pd
