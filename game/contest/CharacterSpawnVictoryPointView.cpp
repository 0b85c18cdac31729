/*
 * Shows the winner under the point and clears it again. The winner request and the next stage
 * spawn both go through RemoveWinner, so a second request replaces the first winner instead of
 * adding to it. The copy is reached through a handle that is emptied along with the removal.
 */
#include "game/contest/CharacterSpawnVictoryPointView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "game/contest/CharactersControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void CharacterSpawnVictoryPointView::OnAttach() {
    _transformCached = &transform();
    Subscriptions& subs = subscriptions();
    subs.Add<&CharacterSpawnVictoryPointView::OnWinningCharacterSpawnRequested>(
        CharactersControllerChannels::RequestSpawnWinningCharacter, this);
    subs.Add<&CharacterSpawnVictoryPointView::OnStageStarted>(StagesControllerChannels::RequestStageSpawn, this);
}

void CharacterSpawnVictoryPointView::RemoveWinner() {
    if (Transform* old = _spawnedCharacter.get()) Destroy(&old->gameObject());
    _spawnedCharacter = nullptr;
}

void CharacterSpawnVictoryPointView::OnWinningCharacterSpawnRequested(const Template<CharacterView>& character) {
    // Comes before the template check, so an empty template still clears the earlier winner.
    RemoveWinner();
    if (!character) return;
    GameObject& copy = gameObject().scene()->Instantiate(*character.object, _transformCached);
    _spawnedCharacter.Reset(&copy.transform());
    // A character without an animator is still shown, just without the trigger.
    if (auto* animator = copy.GetComponentInChildren<Animator>()) animator->SetTrigger("HoldPicture");
}

void CharacterSpawnVictoryPointView::OnStageStarted(int, StageConfig*) { RemoveWinner(); }

}  // namespace pd
