/*
 * Runs the judging of a stage: it draws the panel, casts votes on a timer and glides both canvases
 * to their judging poses. The canvas spawners' announcements supply the transforms, and the end of
 * the reveal starts the voting. Each tick handles votes before movement and _isVoting gates both,
 * so on the tick that ends the judging the canvases no longer move.
 */
#include "game/contest/JudgesController.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/time/Time.h"
#include "game/contest/CanvasGlide.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void JudgesController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&JudgesController::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&JudgesController::OnRevealingFinished>(RevealingControllerChannels::RevealingFinished, this);
    subs.Add<&JudgesController::OnCanvasSpawned>(PaintingCanvasSpawnerViewChannels::CanvasSpawned, this);
    subs.Add<&JudgesController::OnEnemyCanvasSpawned>(EnemyCanvasSpawnerViewChannels::CanvasSpawned, this);
}

void JudgesController::OnTick() {
    HandleVoting();
    HandleCanvasesMovement();
}

void JudgesController::OnStageSpawned(int, StageConfig*) {
    // A copy is trimmed, since erasing from the config's own pool would lose judges for later
    // stages.
    std::vector<Template<JudgeView>> panel = _config->judges;
    // Erasing random entries leaves the rest in order. A pool of seven takes two draws, one among
    // 7 and one among 6; a pool of five or fewer is passed on whole.
    while (panel.size() > static_cast<size_t>(JudgingLimits::kPanelSize))
        panel.erase(panel.begin() + Random::Range(static_cast<int>(panel.size())));
    SpawnJudgesRequested.Raise(panel);
}

void JudgesController::OnRevealingFinished() {
    // Raised before the reset below, so a subscriber that reads votes() or results() in its
    // handler still gets the values of the previous judging.
    JudgingStarted.Raise();
    _results.assign(JudgingLimits::kResults, false);
    _votingTimer = 0;
    _votes = 0;
    _isVoting = true;
}

void JudgesController::OnCanvasSpawned(PaintableCanvasView* canvas) {
    // A null canvas clears the handle, and the movement then skips it.
    _playerCanvasTransform.Reset(canvas ? &canvas->transform() : nullptr);
}

void JudgesController::OnEnemyCanvasSpawned(EnemyCanvasView* canvas) {
    _enemyCanvasTransform.Reset(canvas ? &canvas->transform() : nullptr);
}

bool JudgesController::DecideVote() {
    // Tested first, so a forced win prevails when both keys are 1.
    if (PlayerPrefs::GetInt(kForceWinKey, 0) == 1) return true;
    if (PlayerPrefs::GetInt(kForceFailKey, 0) == 1) return false;
    return Random::Range(4) != 0;
}

void JudgesController::HandleVoting() {
    if (!_isVoting) return;
    _votingTimer += Time::deltaTime();
    const std::vector<float>& timings = _config->judgingTimings;
    // Content validation keeps 1 to 6 timings. Should that slip, judging
    // still ends: with none at once, with more than six at the sixth.
    const int last = static_cast<int>(std::min(timings.size(), JudgingLimits::kMaxTimings)) - 1;
    if (last < 0) {
        Log::Error("JudgesController: the judging config has no timing; judging ends at once with no vote");
    } else {
        // _votes is both the count so far and the index of the next timing. With timings 1, 2 and
        // 5, last is 2: votes 0 and 1 fall at 1 s and 2 s, and at 5 s _votes equals last, so
        // judging ends.
        if (_votingTimer < timings[static_cast<size_t>(_votes)]) return;
        if (_votes < last) {
            const bool vote = DecideVote();
            _results[static_cast<size_t>(_votes)] = vote;
            JudgeDecided.Raise(_votes, vote);
            ++_votes;
            return;
        }
    }
    // All five results go out whatever the number of votes. With three timings only the first two
    // were voted on, and the other three stay false.
    JudgingFinished.Raise(_results);
    _isVoting = false;
}

void JudgesController::HandleCanvasesMovement() {
    if (!_isVoting) return;
    const float dt = Time::deltaTime();
    const JudgesConfig& c = *_config;
    if (Transform* player = _playerCanvasTransform.get()) {
        CanvasGlide::MoveTowards(*player, c.canvasPositionLeft, dt * c.canvasMovementSpeed);
        CanvasGlide::TurnTowards(*player, c.canvasRotationLeft, dt * c.canvasRotationSpeed);
        CanvasGlide::ScaleTowards(*player, c.canvasTargetScale, dt * c.canvasScaleSpeed);
    }
    if (Transform* enemy = _enemyCanvasTransform.get()) {
        CanvasGlide::MoveTowards(*enemy, c.canvasPositionRight, dt * c.canvasMovementSpeed);
        CanvasGlide::TurnTowards(*enemy, c.canvasRotationRight, dt * c.canvasRotationSpeed);
        CanvasGlide::ScaleTowards(*enemy, c.canvasTargetScale, dt * c.canvasScaleSpeed);
    }
}

}  // namespace pd
