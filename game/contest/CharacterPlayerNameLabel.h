#pragma once
// Shows the player's name in the text label on its own object (the object
// must carry one): the stored "playerName" ("Player" while absent) when
// attached, then every name CharactersController announces.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class CharacterPlayerNameLabel : public Component {
    PD_COMPONENT(CharacterPlayerNameLabel)
public:
    void OnPlayerNameChanged(const std::string& playerName);

protected:
    void OnAttach() override;

private:
    TextLabel* _label = nullptr;
};

}  // namespace pd
