#include "game/contest/DisplayController.h"

#include "engine/app/Log.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void DisplayController::OnAttach() {
    subscriptions().Add<&DisplayController::OnStageSpawned>(StagesControllerChannels::RequestStageSpawn, this);
}

void DisplayController::OnStageSpawned(int stageId, StageConfig*) {
    const int n = static_cast<int>(_config->items.size());
    if (n == 0) {
        Log::Error("DisplayController: the display config has no item");
        return;
    }
    // The stage number is never negative; the double modulo keeps the index
    // inside the list all the same.
    const int index = ((stageId % n) + n) % n;
    _currentDisplayItem = _config->items[static_cast<size_t>(index)];
    DisplayItemSpawnRequested.Raise(_currentDisplayItem);
}

}  // namespace pd
