/*
 * Drives one judge's animator and voting card. OnAttach finds both, SetJudgeIndex seats the judge,
 * and OnJudgeDecided reacts to the vote that carries the same index.
 */
#include "game/contest/JudgeView.h"

#include "engine/anim/Animator.h"
#include "engine/app/Random.h"
#include "engine/scene/GameObject.h"
#include "game/contest/JudgeVotingCardView.h"
#include "game/contest/JudgesControllerChannels.h"

namespace pd {

namespace {
constexpr int kSitPoses = 4;
}

void JudgeView::OnAttach() {
    _animator = GetComponentInChildren<Animator>();
    _votingCard = GetComponentInChildren<JudgeVotingCardView>();
    subscriptions().Add<&JudgeView::OnJudgeDecided>(JudgesControllerChannels::JudgeDecided, this);
}

// Works on what OnAttach found; called before that, it would only store the index.
void JudgeView::SetJudgeIndex(int index) {
    _judgeIndex = index;
    if (_animator) {
        // The pose number is set before the trigger, so the transition that the trigger starts can
        // read the new value.
        _animator->SetInteger("SitIndex", Random::Range(kSitPoses));
        _animator->SetTrigger("Sit");
    }
    if (_votingCard) _votingCard->PutDown();
}

void JudgeView::OnJudgeDecided(int judgeIndex, bool decision) {
    // The channel brings every vote to this judge. Until it is seated its index is -1, which
    // matches none, as votes count from 0.
    if (judgeIndex != _judgeIndex) return;
    if (_animator) _animator->SetTrigger("Score");
    if (_votingCard) _votingCard->SetVotePlayer(decision);
}

}  // namespace pd
