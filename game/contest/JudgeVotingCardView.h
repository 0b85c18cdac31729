#pragma once
// A judge's voting card. Each tick its timer moves at a constant 1.75 per
// second towards 0 (lowered) or 1 (raised), and the card's local pose is the
// blend of the lowered and the raised pose by the timer: a full rise or fall
// takes 1/1.75 ≈ 0.57 s, and a card told to turn round mid-way goes back from
// where it is, without a jump. The two poses are the card's own, not editor
// data: lowered at (0, 0.25, 0.75) with no rotation, raised at (0, 1, 0.15)
// turned −90° about x.
//
// A vote shows the face for it (votePlayer for a vote for the player,
// voteEnemy otherwise; the other face is hidden) and raises the card.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace pd {

class JudgeVotingCardView : public Component {
    PD_COMPONENT(JudgeVotingCardView)
public:
    /// The face shown for a vote for the player; part of the card's template.
    GameObject* votePlayer = nullptr;
    /// The face shown for a vote for the opponent; part of the card's template.
    GameObject* voteEnemy = nullptr;

    void SetVotePlayer(bool isPlayerVote);
    /// Lowers the card.
    void PutDown() { _isDown = true; }

    bool isDown() const { return _isDown; }
    float positionTimer() const { return _positionTimer; }

    /// The lowered and the raised local position (the card's own, fixed).
    static constexpr Vec3 downPosition() { return _downPosition; }
    static constexpr Vec3 upPosition() { return _upPosition; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnAttach() override { _transformCached = &transform(); }
    void OnTick() override;

private:
    static constexpr float _positionChangeSpeed = 1.75f;  // per second
    static constexpr Vec3 _downPosition{0, 0.25f, 0.75f};
    static constexpr Vec3 _upPosition{0, 1, 0.15f};

    Transform* _transformCached = nullptr;
    bool _isDown = true;
    float _positionTimer = 0;
    const Quat _downRotation = Quat::Identity();
    const Quat _upRotation = Quat::Euler(-90, 0, 0);
};

}  // namespace pd
