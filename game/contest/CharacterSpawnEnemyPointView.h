#pragma once
// Where the opponent's character stands (see CharacterSpawnPoint): answers
// CharactersController.RequestEnemyCharacterSpawn.

#include "game/contest/CharacterSpawnPoint.h"

namespace pd {

class CharacterSpawnEnemyPointView : public CharacterSpawnPoint {
    PD_COMPONENT(CharacterSpawnEnemyPointView)
public:
    CharacterSpawnEnemyPointView() = default;
    void OnEnemyCharacterSpawnRequested(const Template<CharacterView>& character) { Spawn(character); }

protected:
    void OnAttach() override;
};

}  // namespace pd
