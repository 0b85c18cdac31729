#pragma once
// Marks the root of a character template. It has no data and no behaviour;
// the character's animator (on it or below) answers "HoldPicture".

#include "engine/scene/Component.h"

namespace pd {

class CharacterView : public Component {
    PD_COMPONENT(CharacterView)
};

}  // namespace pd
