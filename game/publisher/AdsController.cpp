/*
 * Relays each finished stage as an interstitial request and each closed interstitial as a
 * completion, both under the same location name.
 */
#include "game/publisher/AdsController.h"

#include <string>

#include "engine/app/Log.h"
#include "game/publisher/AdLocations.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void AdsController::OnAttach() {
    subscriptions().Add<&AdsController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
}

// Both arguments are ignored, so won and lost stages ask alike.
void AdsController::OnStageFinished(int, bool) {
    try {
        InterstitialImpression.Raise(AdLocations::INTER_STAGE_FINISHED);
    } catch (...) {
        Log::Info(std::string("Could not show AD of location: ") + AdLocations::INTER_STAGE_FINISHED);
    }
}

void AdsController::OnInterFinished() { InterstitialCompleted.Raise(AdLocations::INTER_STAGE_FINISHED); }

}  // namespace pd
