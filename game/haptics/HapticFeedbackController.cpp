/*
 * Listens to game events, picks the pulse type for each from the injected config and sends it
 * through TriggerHaptics, where the pause, the switch and the interval are applied. Other handlers
 * only keep the state these decisions read: the stored switch, the publisher's pause and whether
 * painting is going on. The tick runs the interval timer down.
 */
#include "game/haptics/HapticFeedbackController.h"

#include "engine/prefs/PreferencesStore.h"
#include "engine/time/Time.h"
#include "game/haptics/HapticFeedbackButtonChannels.h"
#include "game/haptics/ToggleHapticsButtonChannels.h"
#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StageFinishedConfettiControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/haptics/HapticsService.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

void HapticFeedbackController::OnAttach() {
    _currentlyActive = PlayerPrefs::GetInt(kPrefsKey, 1) == 1;
    Subscriptions& subs = subscriptions();
    subs.Add<&HapticFeedbackController::OnHapticsToggled>(ToggleHapticsButtonChannels::HapticsToggled, this);
    subs.Add<&HapticFeedbackController::OnButtonPressed>(HapticFeedbackButtonChannels::RequestHapticFeedback, this);
    subs.Add<&HapticFeedbackController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    subs.Add<&HapticFeedbackController::OnMoveToolRequested>(PaintingControllerChannels::ToolMoveRequested, this);
    subs.Add<&HapticFeedbackController::OnIsPaintingChanged>(PaintingControllerChannels::IsPaintingChanged, this);
    subs.Add<&HapticFeedbackController::OnParticlesFired>(StageFinishedConfettiControllerChannels::Fired, this);
    subs.Add<&HapticFeedbackController::OnPauseMusicRequested>(PublisherSdk::PauseGameMusic, this);
}

// The timer may sink below 0 without harm, since TriggerHaptics only asks whether it is above 0.
void HapticFeedbackController::OnTick() { _hapticTimer -= Time::deltaTime(); }

void HapticFeedbackController::TriggerHaptics(HapticType type, bool force) {
    // Comes before the force test, so even a forced pulse is dropped while paused or switched off.
    if (_hapticsPaused || !_currentlyActive) return;
    // With an interval of 0.1, an unforced pulse 0.05 seconds after another is dropped, while a
    // forced one plays and starts a full 0.1 again.
    if (_hapticTimer > 0 && !force) return;
    HapticsService::Play(type, /*vibrationFallback=*/false);
    // Reached only by a played pulse, so dropped ones do not lengthen the wait. Without a config
    // the timer goes to 0 and holds nothing back.
    _hapticTimer = _config ? _config->minimumHapticInterval : 0;
}

void HapticFeedbackController::OnHapticsToggled(bool value) {
    _currentlyActive = value;
    // ToggleHapticsButton stores the same value before it raises the channel; writing it here too
    // keeps the key in step with the flag whoever raises it.
    PlayerPrefs::SetInt(kPrefsKey, value ? 1 : 0);
}

void HapticFeedbackController::OnButtonPressed() {
    if (_config) TriggerHaptics(_config->uiButtonPressed, true);
}

void HapticFeedbackController::OnStageFinished(int, bool success) {
    if (_config) TriggerHaptics(success ? _config->stageFinishedSuccess : _config->stageFinishedFailure, true);
}

void HapticFeedbackController::OnMoveToolRequested(Vec2 moveAmount) {
    if (!_config || !_isPainting) return;
    // Compares squared lengths, which spares a square root: a move of (0.003, 0.004) gives
    // 0.000025 and passes, while (0.0005, 0) gives 0.00000025 and is ignored.
    if (moveAmount.x * moveAmount.x + moveAmount.y * moveAmount.y < kBrushMoveSqrThreshold) return;
    TriggerHaptics(_config->brushMovement, false);
}

void HapticFeedbackController::OnIsPaintingChanged(bool isPainting) { _isPainting = isPainting; }

void HapticFeedbackController::OnParticlesFired() {
    if (_config) TriggerHaptics(_config->stageFinishedParticles, false);
}

void HapticFeedbackController::OnPauseMusicRequested(bool shouldPause) { _hapticsPaused = shouldPause; }

}  // namespace pd
