#include "game/ui/GameplayWindow.h"

#include "game/painting/PaintingControllerChannels.h"
#include "game/stages/StartGameButtonChannels.h"

namespace pd {

void GameplayWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&GameplayWindow::OnGameStartRequested>(StartGameButtonChannels::RequestGameStart, this);
    subs.Add<&GameplayWindow::OnPaintingFinished>(PaintingControllerChannels::PaintingFinished, this);
}
void GameplayWindow::OnGameStartRequested() { OpenTarget(); }
void GameplayWindow::OnPaintingFinished() { CloseTarget(); }

}  // namespace pd
