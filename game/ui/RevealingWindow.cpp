#include "game/ui/RevealingWindow.h"

#include "game/contest/RevealingController.h"

namespace pd {

void RevealingWindow::OnAttach() {
    TakeWindow();
    RevealingController::RevealingStarted.Subscribe<&RevealingWindow::OnRevealingStarted>(this);
    RevealingController::RevealingFinished.Subscribe<&RevealingWindow::OnRevealingFinished>(this);
}
void RevealingWindow::OnDetach() {
    RevealingController::RevealingStarted.Unsubscribe<&RevealingWindow::OnRevealingStarted>(this);
    RevealingController::RevealingFinished.Unsubscribe<&RevealingWindow::OnRevealingFinished>(this);
}
void RevealingWindow::OnRevealingStarted() { OpenTarget(); }
void RevealingWindow::OnRevealingFinished() { CloseTarget(); }

}  // namespace pd
