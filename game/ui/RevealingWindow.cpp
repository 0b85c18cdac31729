/*
 * Opens the held window on RevealingStarted and closes it on RevealingFinished.
 */
#include "game/ui/RevealingWindow.h"

#include "game/contest/RevealingControllerChannels.h"

namespace pd {

void RevealingWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    subs.Add<&RevealingWindow::OnRevealingStarted>(RevealingControllerChannels::RevealingStarted, this);
    subs.Add<&RevealingWindow::OnRevealingFinished>(RevealingControllerChannels::RevealingFinished, this);
}
void RevealingWindow::OnRevealingStarted() { OpenTarget(); }
// The state is not tested: a finish without a start would still run the fade-out on a closed
// window.
void RevealingWindow::OnRevealingFinished() { CloseTarget(); }

}  // namespace pd
