/*
 * Turns a won stage into repeated particle bursts: the finish handler arms the timer, the tick
 * spends it, and the next spawn clears the flag that gates the tick.
 */
#include "game/stages/StageFinishedConfettiController.h"

#include "engine/app/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void StageFinishedConfettiController::OnAttach() {
    _particleSystem = GetComponent<ParticleSystem>();
    if (!_particleSystem)
        Log::Error("StageFinishedConfettiController on \"" + gameObject().Path() +
                   "\" needs a ParticleSystem on its object");
    subscriptions().Add<&StageFinishedConfettiController::OnStageFinished>(StagesControllerChannels::StageFinished,
                                                                           this);
    subscriptions().Add<&StageFinishedConfettiController::StageSpawned>(StagesControllerChannels::RequestStageSpawn,
                                                                        this);
}

void StageFinishedConfettiController::OnStageFinished(int, bool success) {
    if (!success) return;
    _isPlaying = true;
    // Each win starts afresh, so time left over from an earlier stage does not shift the first
    // burst.
    _timer = startingTimer;
}

void StageFinishedConfettiController::StageSpawned(int, StageConfig*) { _isPlaying = false; }

void StageFinishedConfettiController::OnTick() {
    if (!_isPlaying) return;
    _timer += Time::deltaTime();
    if (_timer < delayTime) return;
    if (_particleSystem) _particleSystem->Play();
    // Subtracting instead of zeroing keeps the overshoot: with a delay of 6, a timer at 6.02 goes
    // on from 0.02, so the bursts do not drift.
    _timer -= delayTime;
    Fired.Raise();
}

}  // namespace pd
