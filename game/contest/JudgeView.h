#pragma once
// One judge (on the root of a judge template). Seated with its index, it
// takes one of four sit poses (the animator's int "SitIndex", drawn below 4,
// then its trigger "Sit") and lowers its card. When the vote with its index
// is announced it plays "Score" and raises its card showing that vote; a
// vote whose index no seated judge has is shown by nobody.

#include "engine/scene/Component.h"

namespace pd {

class Animator;
class JudgeVotingCardView;

class JudgeView : public Component {
    PD_COMPONENT(JudgeView)
public:
    void SetJudgeIndex(int index);
    void OnJudgeDecided(int judgeIndex, bool decision);

    int judgeIndex() const { return _judgeIndex; }
    JudgeVotingCardView* votingCard() const { return _votingCard; }

protected:
    /// Finds the first animator and the first card on this object or its
    /// descendants, and listens to the votes.
    void OnAttach() override;

private:
    Animator* _animator = nullptr;
    int _judgeIndex = -1;
    JudgeVotingCardView* _votingCard = nullptr;
};

}  // namespace pd
