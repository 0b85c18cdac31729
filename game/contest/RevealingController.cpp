/*
 * Runs the reveal from two flags that the channel handlers and the tick share. PaintingFinished
 * sets the first, and from then on each tick moves the remembered canvases and looks for a press.
 * The spawn handlers only swap the canvases being moved, so they may arrive at any time.
 */
#include "game/contest/RevealingController.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/contest/CanvasGlide.h"
#include "game/painting/PaintingControllerChannels.h"

namespace pd {

void RevealingController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&RevealingController::OnPaintingFinished>(PaintingControllerChannels::PaintingFinished, this);
    subs.Add<&RevealingController::OnCanvasSpawned>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, this);
    subs.Add<&RevealingController::OnEnemyCanvasSpawned>(EnemyCanvasSpawnerViewChannels::CanvasSpawned, this);
}

void RevealingController::OnTick() {
    HandleCanvasesMovement();
    HandleFinishReveal();
    HandleReveal();
}

void RevealingController::OnPaintingFinished() {
    // Set before the raise, so listeners that ask isRevealing() already get true.
    _isRevealing = true;
    RevealingStarted.Raise();
}

void RevealingController::OnCanvasSpawned(PaintableCanvasView* canvas) {
    // A null canvas empties the handle, and the movement then skips that side.
    _playerCanvasTransform.Reset(canvas ? &canvas->transform() : nullptr);
}

void RevealingController::OnEnemyCanvasSpawned(EnemyCanvasView* enemyCanvas) {
    _enemyCanvasTransform.Reset(enemyCanvas ? &enemyCanvas->transform() : nullptr);
}

void RevealingController::HandleCanvasesMovement() {
    if (!_isRevealing) return;
    // Added to the authored Euler angles, so an authored y of 30 is aimed at as 210 once revealed.
    const Vec3 flip = _revealed ? Vec3{0, 180, 0} : Vec3{};
    const float move = Time::deltaTime() * _config->movementSpeed;
    // Scaled by frame time: at rate 5, a frame of 0.02 s gives a step of 0.1.
    const float turn = Time::deltaTime() * _config->rotateSpeed;
    if (Transform* player = _playerCanvasTransform.get()) {
        CanvasGlide::MoveTowards(*player, _config->revealPositionLeft, move);
        CanvasGlide::TurnTowards(*player, _config->revealRotationLeft + flip, turn);
    }
    if (Transform* enemy = _enemyCanvasTransform.get()) {
        CanvasGlide::MoveTowards(*enemy, _config->revealPositionRight, move);
        CanvasGlide::TurnTowards(*enemy, _config->revealRotationRight + flip, turn);
    }
}

void RevealingController::HandleFinishReveal() {
    if (!_isRevealing || !_revealed || !Input::GetMouseButtonDown(0)) return;
    // Both flags are cleared before the raise, so listeners see the reveal as over and the next
    // one starts unflipped.
    _isRevealing = false;
    _revealed = false;
    RevealingFinished.Raise();
}

void RevealingController::HandleReveal() {
    if (_isRevealing && !_revealed && Input::GetMouseButtonDown(0)) _revealed = true;
}

}  // namespace pd
