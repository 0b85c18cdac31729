#include "game/ui/GameplayWindow.h"

#include "game/painting/PaintingController.h"
#include "game/stages/StartGameButton.h"

namespace pd {

void GameplayWindow::OnAttach() {
    TakeWindow();
    StartGameButton::RequestGameStart.Subscribe<&GameplayWindow::OnGameStartRequested>(this);
    PaintingController::PaintingFinished.Subscribe<&GameplayWindow::OnPaintingFinished>(this);
}
void GameplayWindow::OnDetach() {
    StartGameButton::RequestGameStart.Unsubscribe<&GameplayWindow::OnGameStartRequested>(this);
    PaintingController::PaintingFinished.Unsubscribe<&GameplayWindow::OnPaintingFinished>(this);
}
void GameplayWindow::OnGameStartRequested() { OpenTarget(); }
void GameplayWindow::OnPaintingFinished() { CloseTarget(); }

}  // namespace pd
