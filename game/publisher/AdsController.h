#pragma once
// The game's side of advertising: after every stage it announces the
// interstitial request on InterstitialImpression ("Inter_StageFinished").
// No advert is shown here; an ad layer attaches to these channels, reports
// a closed interstitial through OnInterFinished() and raises the rewarded
// video channels.
//
// The request is guarded: an exception escaping a subscriber of
// InterstitialImpression is caught and logged ("Could not show AD of
// location: Inter_StageFinished"), so the stage flow goes on.

#include "engine/scene/Component.h"
#include "game/publisher/AdsControllerChannels.h"

namespace pd {

class AdsController : public Component, public AdsControllerChannels {
    PD_COMPONENT(AdsController)
public:
    void OnStageFinished(int stageId, bool success);
    /// Raises InterstitialCompleted with "Inter_StageFinished".
    void OnInterFinished();

protected:
    void OnAttach() override;
};

}  // namespace pd
