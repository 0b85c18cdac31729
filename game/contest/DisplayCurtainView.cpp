#include "game/contest/DisplayCurtainView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/stages/StagesController.h"

namespace pd {

void DisplayCurtainView::OnAttach() {
    _animatorCached = GetComponent<Animator>();
    StagesController::RequestStageSpawn.Subscribe<&DisplayCurtainView::OnStageSpawn>(this);
    StagesController::StageStarted.Subscribe<&DisplayCurtainView::OnStageStarted>(this);
}

void DisplayCurtainView::OnDetach() {
    StagesController::RequestStageSpawn.Unsubscribe<&DisplayCurtainView::OnStageSpawn>(this);
    StagesController::StageStarted.Unsubscribe<&DisplayCurtainView::OnStageStarted>(this);
}

void DisplayCurtainView::OnStageSpawn(int, StageConfig*) {
    if (_animatorCached) _animatorCached->SetTrigger("Close");
}

void DisplayCurtainView::OnStageStarted(int) {
    if (_animatorCached) _animatorCached->SetTrigger("Open");
}

}  // namespace pd
