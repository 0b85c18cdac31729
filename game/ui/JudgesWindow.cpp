/*
 * Opens the held window on JudgingStarted and closes it on JudgingFinished.
 */
#include "game/ui/JudgesWindow.h"

#include "game/contest/JudgesControllerChannels.h"

namespace pd {

void JudgesWindow::OnAttach() {
    // Without this lookup both handlers would do nothing, as the base class acts only on a window
    // it holds.
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&JudgesWindow::OnJudgingStarted>(JudgesControllerChannels::JudgingStarted, this);
    subs.Add<&JudgesWindow::OnJudgingFinished>(JudgesControllerChannels::JudgingFinished, this);
}
void JudgesWindow::OnJudgingStarted() { OpenTarget(); }
void JudgesWindow::OnJudgingFinished(const std::vector<bool>&) { CloseTarget(); }

}  // namespace pd
