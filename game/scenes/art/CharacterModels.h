#pragma once
// The two contestants, built in code: friendly low-poly figures about
// 1.05 m tall, feet on y = 0, facing +z (the spawn points turn them to the
// camera). Each is four parts for a rig: the body (legs, shoes, torso), the
// head, and two arms that hang from their shoulders, so an animator can
// nod the head and raise the arms to hold a canvas over the head.
//
// The player is the painter in blue (a red beret, a smock with paint
// splashes); the opponent wears orange (spiky black hair, a moustache, a
// green scarf). The same two colours mark the player's and the opponent's
// vote on the judges' cards.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace pd {

enum class Contestant { Player, Opponent };

/// The colour that stands for a contestant (its shirt, its vote card face).
Color ContestantColor(Contestant who);

struct CharacterModel {
    Mesh body;               ///< in the figure's space
    Mesh head;               ///< centred on its own origin; goes to headCentre
    Mesh armLeft, armRight;  ///< hanging from their own origin; go to the shoulders (+x is the left)
    Vec3 headCentre;
    Vec3 shoulderLeft, shoulderRight;
};

CharacterModel BuildCharacterModel(Contestant who);

}  // namespace pd
