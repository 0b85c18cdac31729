/*
 * Turns the stage spawn and the stage start into triggers on the animator of its own object,
 * looked up once on attach.
 */
#include "game/contest/DisplayCurtainView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void DisplayCurtainView::OnAttach() {
    // Null when the object carries no animator; both handlers check for it, so such a curtain
    // ignores stage events without a log entry.
    _animatorCached = GetComponent<Animator>();
    Subscriptions& subs = subscriptions();
    subs.Add<&DisplayCurtainView::OnStageSpawn>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&DisplayCurtainView::OnStageStarted>(StagesControllerChannels::StageStarted, this);
}

void DisplayCurtainView::OnStageSpawn(int, StageConfig*) {
    if (_animatorCached) _animatorCached->SetTrigger("Close");
}

void DisplayCurtainView::OnStageStarted(int) {
    if (_animatorCached) _animatorCached->SetTrigger("Open");
}

}  // namespace pd
