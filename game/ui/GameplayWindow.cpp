/*
 * Maps three channels to opening or closing the window held by ScreenAdapter. Nothing is polled,
 * so the window follows the order in which the channels are raised.
 */
#include "game/ui/GameplayWindow.h"

#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StagesControllerChannels.h"
#include "game/stages/StartGameButtonChannels.h"
#include "game/widgets/Window.h"

namespace pd {

void GameplayWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&GameplayWindow::OnGameStartRequested>(StartGameButtonChannels::RequestGameStart, this);
    subs.Add<&GameplayWindow::OnPaintingFinished>(PaintingControllerChannels::PaintingFinished, this);
    subs.Add<&GameplayWindow::OnStageFinished>(StagesControllerChannels::StageFinished, this);
}
void GameplayWindow::OnGameStartRequested() { OpenTarget(); }
void GameplayWindow::OnPaintingFinished() { CloseTarget(); }
// Close() clears IsOpened() at once, so after PaintingFinished this does nothing, even while the
// window is still fading out. Stage id and result play no part.
void GameplayWindow::OnStageFinished(int, bool) {
    // Only while open: closing a closed window would flash it again.
    if (targetWindow() && targetWindow()->IsOpened()) CloseTarget();
}

}  // namespace pd
