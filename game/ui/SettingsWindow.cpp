/*
 * Opens its window on request and turns that window's Opened and Closed into input-block messages.
 */
#include "game/ui/SettingsWindow.h"

#include "game/ui/SettingsOpenButtonChannels.h"
#include "game/widgets/Window.h"

namespace pd {

void SettingsWindow::OnAttach() {
    TakeWindow();
    Subscriptions& subs = subscriptions();
    // Has to follow TakeWindow(), which fills targetWindow().
    if (Window* w = targetWindow()) {
        subs.Add<&SettingsWindow::OnWindowOpened>(w->Opened, this);
        subs.Add<&SettingsWindow::OnWindowClosed>(w->Closed, this);
    }
    subs.Add<&SettingsWindow::OnSettingsWindowRequested>(SettingsOpenButtonChannels::SettingsWindowRequested, this);
}

void SettingsWindow::OnWindowOpened() { RequestInputBlock.Raise(true); }
void SettingsWindow::OnWindowClosed() { RequestInputBlock.Raise(false); }
// Raises no block itself: OpenTarget() leads to Opened and so to OnWindowOpened(), and a second
// raise here would announce it twice.
void SettingsWindow::OnSettingsWindowRequested() { OpenTarget(); }

}  // namespace pd
