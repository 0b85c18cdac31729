#pragma once
// Confetti after a won stage: from the win on, the burst timer starts at
// startingTimer and grows by the frame's delta time; each time it reaches
// delayTime the particle system on its own object plays (a burst), the
// timer drops by delayTime and Fired is raised. A lost stage changes
// nothing; the next stage spawn ends the bursts (confetti already flying
// falls on).
//
// With the defaults the first burst comes 6 seconds after the win and one
// more every 6 seconds; startingTimer 4 brings the first forward to 2.

#include "engine/scene/Component.h"
#include "game/stages/StageFinishedConfettiControllerChannels.h"

namespace pd {

class ParticleSystem;
class StageConfig;

class StageFinishedConfettiController : public Component, public StageFinishedConfettiControllerChannels {
    PD_COMPONENT(StageFinishedConfettiController)
public:
    /// Where the burst timer starts after a win, seconds. Default 0.
    float startingTimer = 0;
    /// Seconds between bursts; above 0. Default 6.
    float delayTime = 6;

    void OnStageFinished(int stageId, bool success);
    void StageSpawned(int stageId, StageConfig* stageConfig);

    bool isPlaying() const { return _isPlaying; }

protected:
    /// Finds the particle system and listens to the stage's finish and spawn.
    void OnAttach() override;
    /// Advances the burst timer while playing.
    void OnTick() override;

private:
    ParticleSystem* _particleSystem = nullptr;
    float _timer = 0;
    bool _isPlaying = false;
};

}  // namespace pd
