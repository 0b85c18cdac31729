/*
 * Moves a judge's card between its lowered and raised poses and picks the face to show. A vote or
 * PutDown changes only the target side in _isDown, and OnTick then carries the timer, and the pose
 * with it, towards that side.
 */
#include "game/contest/JudgeVotingCardView.h"

#include "engine/math/Mathf.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace pd {

void JudgeVotingCardView::SetVotePlayer(bool isPlayerVote) {
    if (votePlayer) votePlayer->SetActive(isPlayerVote);
    if (voteEnemy) voteEnemy->SetActive(!isPlayerVote);
    _isDown = false;
}

void JudgeVotingCardView::OnTick() {
    const float direction = _isDown ? -_positionChangeSpeed : _positionChangeSpeed;
    // A tick of 0.1 s adds 0.175, so from 0.9 the timer would come to 1.075 and is held at 1.
    _positionTimer = Clamp01(_positionTimer + Time::deltaTime() * direction);
    _transformCached->SetLocalPosition(Lerp(_downPosition, _upPosition, _positionTimer));
    _transformCached->SetLocalRotation(Lerp(_downRotation, _upRotation, _positionTimer));
}

// Without this a copied card could still refer to the template's faces and switch those.
void JudgeVotingCardView::RemapReferences(const CloneMap& map) {
    map.Remap(votePlayer);
    map.Remap(voteEnemy);
}

}  // namespace pd
