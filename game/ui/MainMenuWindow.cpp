#include "game/ui/MainMenuWindow.h"

#include "game/stages/StagesController.h"

namespace pd {

void MainMenuWindow::OnAttach() {
    TakeWindow();
    StagesController::RequestStageSpawn.Subscribe<&MainMenuWindow::OnNextStageRequested>(this);
    StagesController::StageStarted.Subscribe<&MainMenuWindow::OnStageStarted>(this);
}
void MainMenuWindow::OnDetach() {
    StagesController::RequestStageSpawn.Unsubscribe<&MainMenuWindow::OnNextStageRequested>(this);
    StagesController::StageStarted.Unsubscribe<&MainMenuWindow::OnStageStarted>(this);
}
void MainMenuWindow::OnNextStageRequested(int, StageConfig*) { OpenTarget(); }
void MainMenuWindow::OnStageStarted(int) { CloseTarget(); }

}  // namespace pd
