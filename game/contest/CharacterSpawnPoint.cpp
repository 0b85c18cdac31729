/*
 * Keeps one character at most, reached through a handle, and a flag that says whether it may step
 * back. Spawn replaces the character and clears the flag, the stage start sets it, and the tick
 * moves the character only while both are present. The reveal empties the handle but leaves the
 * flag, which the next Spawn resets.
 */
#include "game/contest/CharacterSpawnPoint.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void CharacterSpawnPoint::OnAttach() {
    _transformCached = &transform();
    Subscriptions& subs = subscriptions();
    subs.Add<&CharacterSpawnPoint::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&CharacterSpawnPoint::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
}

void CharacterSpawnPoint::Spawn(const Template<CharacterView>& character) {
    // The old character goes before the template is checked, so an empty template leaves the point
    // empty.
    if (Transform* old = _spawnedCharacter.get()) Destroy(&old->gameObject());
    _spawnedCharacter = nullptr;
    if (character) {
        GameObject& copy = gameObject().scene()->Instantiate(*character.object, _transformCached);
        _spawnedCharacter.Reset(&copy.transform());
    }
    _shouldMoveBack = false;
}

void CharacterSpawnPoint::OnStageStarted(int) { _shouldMoveBack = true; }

void CharacterSpawnPoint::OnRevealingStarted() {
    if (Transform* character = _spawnedCharacter.get()) Destroy(&character->gameObject());
    _spawnedCharacter = nullptr;
}

void CharacterSpawnPoint::OnTick() {
    Transform* character = _spawnedCharacter.get();
    if (!character || !_shouldMoveBack) return;
    // Delta time itself is the blend factor: with ticks of 0.02 s, z goes from 0 to −0.03 and then
    // to −0.0594.
    character->SetLocalPosition(Lerp(character->localPosition(), kMoveBackTarget, Time::deltaTime()));
}

}  // namespace pd
