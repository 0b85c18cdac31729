#pragma once
// Turns game events into haptic pulses, through the haptics service (with
// its plain-vibration fall-back off).
//
//   button press (HapticFeedbackButton)   uiButtonPressed         forced
//   stage finished, won / lost            stageFinished…          forced
//   tool moved ≥ 0.001 screen heights     brushMovement           only while painting
//   stage-finished confetti fired         stageFinishedParticles
//
// A pulse is dropped while the publisher SDK has paused the game's music,
// while haptics are switched off, and, unless forced, while the interval
// timer is above 0. Every pulse played, forced or not, restarts the timer at
// minimumHapticInterval; it falls by the frame's delta time every tick,
// below 0 freely. The switch is stored under "HapticsEnabled" (1 on, 0 off;
// any other stored value reads as off, a missing key as on).

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/haptics/HapticFeedbackConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class HapticFeedbackController : public Component, public Injectable {
    PD_COMPONENT(HapticFeedbackController)
public:
    static constexpr const char* kPrefsKey = "HapticsEnabled";
    /// The squared drag length (screen heights²) from which a tool move
    /// counts as a brush stroke: a drag of 0.001 screen heights in a tick.
    static constexpr float kBrushMoveSqrThreshold = 1.0000001e-6f;

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    /// Plays `type` unless paused, switched off, or (when not forced) inside
    /// the interval; a played pulse restarts the interval.
    void TriggerHaptics(HapticType type, bool force);

    void OnHapticsToggled(bool value);
    void OnButtonPressed();
    void OnStageFinished(int stageId, bool success);
    void OnMoveToolRequested(Vec2 moveAmount);
    void OnIsPaintingChanged(bool isPainting);
    void OnParticlesFired();
    void OnPauseMusicRequested(bool shouldPause);

    float hapticTimer() const { return _hapticTimer; }
    bool currentlyActive() const { return _currentlyActive; }
    bool hapticsPaused() const { return _hapticsPaused; }

protected:
    /// Reads the switch and subscribes to the seven events.
    void OnAttach() override;
    void OnTick() override;

private:
    HapticFeedbackConfig* _config = nullptr;
    float _hapticTimer = 0;
    bool _currentlyActive = true;
    bool _hapticsPaused = false;
    bool _isPainting = false;
};

}  // namespace pd
