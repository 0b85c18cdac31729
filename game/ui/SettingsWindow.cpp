#include "game/ui/SettingsWindow.h"

#include "game/ui/SettingsOpenButton.h"
#include "game/ui/Window.h"

namespace pd {

void SettingsWindow::OnAttach() {
    TakeWindow();
    if (Window* w = targetWindow()) {
        w->Opened.Subscribe<&SettingsWindow::OnWindowOpened>(this);
        w->Closed.Subscribe<&SettingsWindow::OnWindowClosed>(this);
    }
    SettingsOpenButton::SettingsWindowRequested.Subscribe<&SettingsWindow::OnSettingsWindowRequested>(this);
}

void SettingsWindow::OnDetach() {
    if (Window* w = targetWindow()) {
        w->Opened.Unsubscribe<&SettingsWindow::OnWindowOpened>(this);
        w->Closed.Unsubscribe<&SettingsWindow::OnWindowClosed>(this);
    }
    SettingsOpenButton::SettingsWindowRequested.Unsubscribe<&SettingsWindow::OnSettingsWindowRequested>(this);
}

void SettingsWindow::OnWindowOpened() { RequestInputBlock.Raise(true); }
void SettingsWindow::OnWindowClosed() { RequestInputBlock.Raise(false); }
void SettingsWindow::OnSettingsWindowRequested() { OpenTarget(); }

}  // namespace pd
