#include "game/stages/StagesController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/SkipStageButtonChannels.h"
#include "game/stages/StartGameButtonChannels.h"

namespace pd {

void StagesController::OnAttach() {
    Application::SetTargetFrameRate(60);
    Application::SetMultiTouchEnabled(false);

    _currentStageId = PlayerPrefs::GetInt(kStagePrefsKey, 0);
    if (_currentStageId < 0) {
        // The game never writes a negative number; one would index outside
        // the item list (the item is the stage number modulo the item count).
        Log::Warning("StagesController: stored \"Stage\" is " + std::to_string(_currentStageId) +
                     ", which is negative; playing stage 0");
        _currentStageId = 0;
    }

    Subscriptions& subs = subscriptions();
    subs.Add<&StagesController::OnGameStartRequeted>(StartGameButtonChannels::RequestGameStart, this);
    subs.Add<&StagesController::OnSkipRequested>(SkipStageButtonChannels::SkipRequested, this);
    subs.Add<&StagesController::OnNextStageRequested>(ContinueButtonChannels::RequestNextStage, this);
    subs.Add<&StagesController::OnJudgingFinished>(JudgesControllerChannels::JudgingFinished, this);
    subs.Add<&StagesController::ConsentReady>(PublisherSdk::RemoteConsentModeReady, this);
    // The SDK may have reported its consent form already, while the loading
    // scene was up and nobody listened: answer that report now.
    if (const auto form = PublisherSdk::reportedConsentForm()) ConsentReady(*form);
}

void StagesController::OnStart() { OnNextStageRequested(); }

void StagesController::OnNextStageRequested() {
    _stageResolved = false;
    if (_stages.empty()) {
        // Content validation rules this out; stay safe if it slips through.
        Log::Error("StagesController: the stage list is empty; no stage can be spawned");
        return;
    }
    const int last = static_cast<int>(_stages.size()) - 1;
    StageConfig* config = _stages[static_cast<size_t>(std::min(_currentStageId, last))];
    RequestStageSpawn.Raise(_currentStageId, config);
    StageProgressChanged.Raise(0.0f);
}

void StagesController::OnGameStartRequeted() { StageStarted.Raise(_currentStageId); }

void StagesController::OnSkipRequested() { FinishStageSuccess(); }

void StagesController::OnJudgingFinished(const std::vector<bool>& results) {
    const auto votesFor = std::count(results.begin(), results.end(), true);
    if (votesFor > 2)
        FinishStageSuccess();
    else
        FinishStageFailure();
}

void StagesController::FinishStageSuccess() {
    if (_stageResolved) return;
    _stageResolved = true;
    StageFinished.Raise(_currentStageId, true);
    // Handlers of StageFinished see the index of the stage that ended; the
    // new number is stored only after all of them ran. At the largest int
    // the number stays put: it must never wrap to a negative stage.
    if (_currentStageId < INT_MAX) _currentStageId += 1;
    PlayerPrefs::SetInt(kStagePrefsKey, _currentStageId);
}

void StagesController::FinishStageFailure() {
    if (_stageResolved) return;
    _stageResolved = true;
    StageFinished.Raise(_currentStageId, false);
}

void StagesController::ConsentReady(ConsentFormType) { PublisherSdk::SetCustomConsent(ConsentType::NonPersonalized); }

}  // namespace pd
