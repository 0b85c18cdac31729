#pragma once
// The judges and their voting cards, built in code.
//
// A judge sits on a chair at the origin, facing +z (the seats turn the
// judges to face the table's front), hips at 0.48 m, the head's top near
// 1.25 m: the body (torso, legs, the neckwear of its style), the head, two
// arms hanging from the shoulders for the animator, and the chair. Eight
// styles that differ at a glance (suit colours, hats, hair, glasses, beards)
// make the pool; judge i of the pool has style i.
//
// The card lies flat in its own space (the pose its component lowers it
// to): a board 0.34 wide (x) and 0.28 deep (z), its back on the +y side and
// the two vote faces on the −y side, their top towards +z. Raised (turned
// −90° about x) the faces look along +z. The player's face is the player's
// blue with a thumb up; the opponent's is the opponent's orange with a thumb
// down.

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace pd {

struct JudgeModel {
    Mesh body;
    Mesh head;               ///< centred on its own origin; goes to headCentre
    Mesh armLeft, armRight;  ///< hanging from their own origin; go to the shoulders (+x is the left)
    Mesh chair;
    Vec3 headCentre;
    Vec3 shoulderLeft, shoulderRight;
};

/// The number of judge styles, and the name of style i ("Ada", "Bruno", …).
int JudgeStyleCount();
std::string JudgeStyleName(int i);

/// Judge of style `i` (0 ≤ i < JudgeStyleCount()).
JudgeModel BuildJudgeModel(int i);

struct VotingCardModels {
    Mesh back;        ///< the paddle and its handle
    Mesh playerFace;  ///< shown for a vote for the player
    Mesh enemyFace;   ///< shown for a vote for the opponent
};
VotingCardModels BuildVotingCardModels();

}  // namespace pd
