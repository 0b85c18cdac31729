/*
 * Listens to the stage, display item and rewarded video channels and reports to the publisher SDK.
 * Two handlers only store state: a stage spawn sets _currentStageId and an item request sets
 * _currentItemId. The others start from MissionParams, append their own parameters and send the
 * list through FireCustomEvent. Order matters: the spawn and the item request have to come before
 * the stage start, or the event carries the previous values.
 */
#include "game/publisher/AnalyticsController.h"

#include <climits>

#include "game/contest/DisplayControllerChannels.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/publisher/AdsControllerChannels.h"
#include "game/publisher/RewardedVideoButtonChannels.h"
#include "game/publisher/RewardedVideoCanvasGroupChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "packages/publisher_sdk/PublisherSdk.h"

namespace pd {

namespace {
// A value whose name lookup gives "?" is reported by its number, so an unnamed value 3 would
// appear as "3".
std::string RewardedVideoName(RewardedVideoType t) {
    const std::string_view name = EnumName(t);
    return name == "?" ? std::to_string(static_cast<int>(t)) : std::string(name);
}
}  // namespace

void AnalyticsController::OnAttach() {
    Subscriptions& subs = subscriptions();
    subs.Add<&AnalyticsController::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&AnalyticsController::OnStageStarted>(StagesControllerChannels::StageStarted, this);
    subs.Add<&AnalyticsController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    // Both offer kinds share one handler, so the event does not tell a button from a canvas group.
    subs.Add<&AnalyticsController::OnRewardedVideoLocation>(RewardedVideoButtonChannels::RewardedLocation, this);
    subs.Add<&AnalyticsController::OnRewardedVideoLocation>(RewardedVideoCanvasGroupChannels::RewardedLocation, this);
    subs.Add<&AnalyticsController::OnRewardedVideoImpression>(AdsControllerChannels::RewardedVideoImpression, this);
    subs.Add<&AnalyticsController::OnRewardedVideoCompleted>(AdsControllerChannels::RewardedVideoCompleted, this);
    subs.Add<&AnalyticsController::OnDisplayItemSpawnRequetsed>(DisplayControllerChannels::DisplayItemSpawnRequested,
                                                                this);
}

// Index 0 is stored as 1, which leaves the initial 0 to mean that no stage has spawned yet. The
// comparison comes before the addition because signed overflow is undefined.
void AnalyticsController::OnStageSpawned(int stageId, StageConfig*) {
    // The stage number stops at the largest int; its 1-based form does too.
    _currentStageId = stageId < INT_MAX ? stageId + 1 : INT_MAX;
}

void AnalyticsController::OnDisplayItemSpawnRequetsed(DisplayItemConfig* itemConfig) {
    // A null item keeps the previous id.
    if (itemConfig) _currentItemId = itemConfig->itemId;
}

// Builds a new list on each call, so a handler can append to its copy freely; the shared three
// parameters come first in every event built from it.
AnalyticsParams AnalyticsController::MissionParams() const {
    return {{"userLevel", _currentStageId}, {"missionType", std::string("Levels")}, {"missionID", _currentStageId}};
}

void AnalyticsController::OnStageStarted(int) {
    AnalyticsParams params = MissionParams();
    // Before the first item request a default value is sent under the same key, so the event still
    // has four parameters.
    params.push_back({"paintItemId", _currentItemId ? AnalyticsValue(*_currentItemId) : AnalyticsValue()});
    FireCustomEvent(_missionStartedEventName, params);
}

void AnalyticsController::OnStageFinished(int, bool success) {
    AnalyticsParams params = MissionParams();
    params.push_back({"paintItemId", _currentItemId ? AnalyticsValue(*_currentItemId) : AnalyticsValue()});
    // The outcome shows only in the event's name; the parameters are the same either way.
    FireCustomEvent(success ? _missionFinishedEventName : _missionFailedEventName, params);
}

void AnalyticsController::OnRewardedVideoLocation(RewardedVideoType adType, bool isReady) {
    AnalyticsParams params = MissionParams();
    params.push_back({"rvType", RewardedVideoName(adType)});
    params.push_back({"rvAvailable", isReady});
    FireCustomEvent(_rvLocationEventName, params);
}

void AnalyticsController::OnRewardedVideoImpression(RewardedVideoType adType) {
    AnalyticsParams params = MissionParams();
    params.push_back({"rvType", RewardedVideoName(adType)});
    FireCustomEvent(_rvImpressionEventName, params);
}

void AnalyticsController::OnRewardedVideoCompleted(RewardedVideoType adType) {
    AnalyticsParams params = MissionParams();
    params.push_back({"rvType", RewardedVideoName(adType)});
    FireCustomEvent(_rvCompletedEventName, params);
}

void AnalyticsController::FireCustomEvent(const std::string& eventName, const AnalyticsParams& eventParams) {
    PublisherSdk::LogEvent(PublisherSdk::kFirebaseTarget, eventName, eventParams, false, false);
}

}  // namespace pd
