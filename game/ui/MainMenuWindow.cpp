/*
 * Opens the held window when a stage spawn is requested and closes it when the stage starts.
 */
#include "game/ui/MainMenuWindow.h"

#include "game/stages/StagesControllerChannels.h"

namespace pd {

void MainMenuWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&MainMenuWindow::OnNextStageRequested>(StagesControllerChannels::RequestStageSpawn, this);
    subs.Add<&MainMenuWindow::OnStageStarted>(StagesControllerChannels::StageStarted, this);
}
// The state is not tested, so a spawn while the menu is open restarts its fade and raises Opened
// again.
void MainMenuWindow::OnNextStageRequested(int, StageConfig*) { OpenTarget(); }
void MainMenuWindow::OnStageStarted(int) { CloseTarget(); }

}  // namespace pd
