#include "game/ui/JudgesWindow.h"

#include "game/contest/JudgesController.h"

namespace pd {

void JudgesWindow::OnAttach() {
    TakeWindow();
    JudgesController::JudgingStarted.Subscribe<&JudgesWindow::OnJudgingStarted>(this);
    JudgesController::JudgingFinished.Subscribe<&JudgesWindow::OnJudgingFinished>(this);
}
void JudgesWindow::OnDetach() {
    JudgesController::JudgingStarted.Unsubscribe<&JudgesWindow::OnJudgingStarted>(this);
    JudgesController::JudgingFinished.Unsubscribe<&JudgesWindow::OnJudgingFinished>(this);
}
void JudgesWindow::OnJudgingStarted() { OpenTarget(); }
void JudgesWindow::OnJudgingFinished(const std::vector<bool>&) { CloseTarget(); }

}  // namespace pd
