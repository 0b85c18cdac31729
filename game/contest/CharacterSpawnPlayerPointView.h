#pragma once
// Where the player's character stands (see CharacterSpawnPoint): answers
// CharactersController.RequestPlayerCharacterSpawn.

#include "game/contest/CharacterSpawnPoint.h"

namespace pd {

class CharacterSpawnPlayerPointView : public CharacterSpawnPoint {
    PD_COMPONENT(CharacterSpawnPlayerPointView)
public:
    CharacterSpawnPlayerPointView() = default;
    void OnPlayerCharacterSpawnRequested(const Template<CharacterView>& character) { Spawn(character); }

protected:
    void OnAttach() override;
};

}  // namespace pd
