/*
 * Opens the held window on StageFinished and closes it on RequestNextStage.
 */
#include "game/ui/StageFinishedWindow.h"

#include "game/stages/ContinueButtonChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void StageFinishedWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&StageFinishedWindow::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    subs.Add<&StageFinishedWindow::OnNextStageRequested>(ContinueButtonChannels::RequestNextStage, this);
}
void StageFinishedWindow::OnStageFinished(int, bool) { OpenTarget(); }
// Closes without testing the state, so it relies on the request coming while the window is open;
// otherwise the fade-out would play again.
void StageFinishedWindow::OnNextStageRequested() { CloseTarget(); }

}  // namespace pd
