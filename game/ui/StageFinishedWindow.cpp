#include "game/ui/StageFinishedWindow.h"

#include "game/stages/ContinueButton.h"
#include "game/stages/StagesController.h"

namespace pd {

void StageFinishedWindow::OnAttach() {
    TakeWindow();
    StagesController::StageFinished.Subscribe<&StageFinishedWindow::OnStageFinished>(this);
    ContinueButton::RequestNextStage.Subscribe<&StageFinishedWindow::OnNextStageRequested>(this);
}
void StageFinishedWindow::OnDetach() {
    StagesController::StageFinished.Unsubscribe<&StageFinishedWindow::OnStageFinished>(this);
    ContinueButton::RequestNextStage.Unsubscribe<&StageFinishedWindow::OnNextStageRequested>(this);
}
void StageFinishedWindow::OnStageFinished(int, bool) { OpenTarget(); }
void StageFinishedWindow::OnNextStageRequested() { CloseTarget(); }

}  // namespace pd
