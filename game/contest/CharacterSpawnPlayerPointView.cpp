/*
 * Connects the player's request to the shared Spawn, after the base has cached the transform that
 * Spawn uses as parent.
 */
#include "game/contest/CharacterSpawnPlayerPointView.h"

#include "game/contest/CharactersControllerChannels.h"

namespace pd {

void CharacterSpawnPlayerPointView::OnAttach() {
    CharacterSpawnPoint::OnAttach();
    subscriptions().Add<&CharacterSpawnPlayerPointView::OnPlayerCharacterSpawnRequested>(
        CharactersControllerChannels::RequestPlayerCharacterSpawn, this);
}

}  // namespace pd
