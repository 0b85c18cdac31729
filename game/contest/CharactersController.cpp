/*
 * Turns stage events into character requests and glides one canvas each tick. The two canvas
 * channels fill a handle for the player and one for the opponent, the stage result copies one of
 * them into the active handle, and the tick moves only that canvas. The injected config is read
 * without a null check, so it must be set before the first stage event.
 */
#include "game/contest/CharactersController.h"

#include "engine/prefs/PreferencesStore.h"
#include "engine/time/Time.h"
#include "game/contest/CanvasGlide.h"
#include "game/contest/CharacterChangeNameButtonChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void CharactersController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&CharactersController::OnStageSpawnRequested>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&CharactersController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    subs.Add<&CharactersController::OnPlayerCanvasSpawned>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, this);
    subs.Add<&CharactersController::OnEnemyCanvasSpawned>(EnemyCanvasSpawnerViewChannels::CanvasSpawned, this);
    subs.Add<&CharactersController::OnChangeNameRequested>(CharacterChangeNameButtonChannels::ChangeNameRequested,
                                                           this);
    _playerName = PlayerPrefs::GetString(kPlayerNameKey, kDefaultPlayerName);
}

void CharactersController::OnStageSpawnRequested(int, StageConfig*) {
    RequestPlayerCharacterSpawn.Raise(_config->playerCharacter);
    RequestEnemyCharacterSpawn.Raise(_config->enemyCharacter);
    // Ends the previous winner's glide. The player's and opponent's handles are kept until their
    // channels report new canvases.
    _activeCanvas = nullptr;
    PlayerNameChanged.Raise(_playerName);
}

void CharactersController::OnStageFinished(int, bool success) {
    RequestSpawnWinningCharacter.Raise(success ? _config->playerCharacter : _config->enemyCharacter);
    // Takes the canvas last announced for the winning side. If there is none, the active handle is
    // empty and the tick does nothing.
    _activeCanvas = success ? _playerTransform : _enemyTransform;
}

// A null canvas empties the handle, so a later win has no canvas to move.
void CharactersController::OnPlayerCanvasSpawned(PaintableCanvasView* canvas) {
    _playerTransform.Reset(canvas ? &canvas->transform() : nullptr);
}

void CharactersController::OnEnemyCanvasSpawned(EnemyCanvasView* canvas) {
    _enemyTransform.Reset(canvas ? &canvas->transform() : nullptr);
}

void CharactersController::OnChangeNameRequested(const std::string& newName) {
    // The member is updated along with the preferences because each stage spawn announces the
    // member and does not read the store again.
    _playerName = newName;
    PlayerPrefs::SetString(kPlayerNameKey, newName);
    PlayerNameChanged.Raise(_playerName);
}

void CharactersController::HandleCanvasMovement() {
    Transform* canvas = _activeCanvas.get();
    if (!canvas) return;
    const float dt = Time::deltaTime();
    const CharactersConfig& c = *_config;
    // At a speed of 3 and a tick of 0.02 s, t is 0.06 and 6 % of the remaining gap closes. At 0.5
    // s t is 1.5, and the canvas lands exactly on the pose.
    CanvasGlide::MoveTowards(*canvas, c.characterHoldingCanvasPosition, dt * c.canvasMovementSpeed);
    CanvasGlide::TurnTowards(*canvas, c.characterHoldingCanvasRotation, dt * c.canvasRotationSpeed);
    CanvasGlide::ScaleTowards(*canvas, c.characterHoldingCanvasScale, dt * c.canvasScaleSpeed);
}

}  // namespace pd
