/*
 * Connects the opponent's request to the shared Spawn, after the base has cached the transform
 * that Spawn uses as parent.
 */
#include "game/contest/CharacterSpawnEnemyPointView.h"

#include "game/contest/CharactersControllerChannels.h"

namespace pd {

void CharacterSpawnEnemyPointView::OnAttach() {
    CharacterSpawnPoint::OnAttach();
    subscriptions().Add<&CharacterSpawnEnemyPointView::OnEnemyCharacterSpawnRequested>(
        CharactersControllerChannels::RequestEnemyCharacterSpawn, this);
}

}  // namespace pd
