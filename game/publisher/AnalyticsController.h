#pragma once
// Turns game events into the publisher SDK's analytics events. Every event
// goes to the SDK's log call with the targets mask 4, its parameters in the
// order below, and the timed and internal flags false:
//
//   missionStarted    on StageStarted              userLevel, missionType "Levels", missionID, paintItemId
//   missionCompleted  on StageFinished, won        the same four
//   missionFailed     on StageFinished, lost       the same four
//   rvLocation        on either RewardedLocation   userLevel, missionType, missionID, rvType, rvAvailable
//   rvImpression      on RewardedVideoImpression   userLevel, missionType, missionID, rvType
//   rvWatched         on RewardedVideoCompleted    userLevel, missionType, missionID, rvType
//
// userLevel and missionID are both the 1-based number of the stage spawned
// last (the index passed with StageStarted and StageFinished is not used);
// paintItemId is the itemId of the display item requested last, a missing
// string until the first request; rvType is the member's name ("None").

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/publisher/RewardedVideoType.h"
#include "packages/publisher_sdk/AnalyticsEvent.h"

namespace pd {

class DisplayItemConfig;
class StageConfig;

class AnalyticsController : public Component {
    PD_COMPONENT(AnalyticsController)
public:
    void OnStageSpawned(int stageId, StageConfig* config);
    void OnStageStarted(int stageId);
    void OnStageFinished(int stageId, bool success);
    void OnRewardedVideoLocation(RewardedVideoType adType, bool isReady);
    void OnRewardedVideoImpression(RewardedVideoType adType);
    void OnRewardedVideoCompleted(RewardedVideoType adType);
    void OnDisplayItemSpawnRequetsed(DisplayItemConfig* itemConfig);

    /// Sends any event through the same call, mask and flags.
    void FireCustomEvent(const std::string& eventName, const AnalyticsParams& eventParams);

    int currentStageId() const { return _currentStageId; }

protected:
    /// Makes the eight subscriptions, in the order of the handlers above
    /// (both RewardedLocation channels to OnRewardedVideoLocation, the item
    /// request last).
    void OnAttach() override;

private:
    /// userLevel, missionType and missionID.
    AnalyticsParams MissionParams() const;

    static constexpr const char* _missionStartedEventName = "missionStarted";
    static constexpr const char* _missionFinishedEventName = "missionCompleted";
    static constexpr const char* _missionFailedEventName = "missionFailed";
    static constexpr const char* _rvLocationEventName = "rvLocation";
    static constexpr const char* _rvImpressionEventName = "rvImpression";
    static constexpr const char* _rvCompletedEventName = "rvWatched";

    int _currentStageId = 0;
    std::optional<std::string> _currentItemId;
};

}  // namespace pd
