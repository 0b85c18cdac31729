/*
 * Toggles the Window on its own object when ButtonPressed brings Escape, unless a listed pop-up is
 * open.
 */
#include "game/ui/QuitGameWindow.h"

#include "engine/app/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "game/ui/PhysicalButtonControllerChannels.h"
#include "game/widgets/Window.h"

namespace pd {

void QuitGameWindow::RemapReferences(const CloneMap& map) {
    for (Handle<Window>& h : blockingPopUps) {
        // The map rewrites a raw pointer in place, so each handle is unpacked, remapped and set
        // again.
        Window* w = h.get();
        map.Remap(w);
        h.Reset(w);
    }
}

void QuitGameWindow::OnAttach() {
    _window = GetComponent<Window>();
    if (!_window) Log::Error("QuitGameWindow on \"" + gameObject().Path() + "\" needs a Window on its object");
    // Order matters: if a pop-up's PhysicalButton ran first, it would close the pop-up, the check
    // would find nothing open, and the same press would open the quit window.
    subscriptions().Add<&QuitGameWindow::OnButtonPressed>(PhysicalButtonControllerChannels::ButtonPressed, this);
}

void QuitGameWindow::OnButtonPressed(KeyCode key) {
    if (key == KeyCode::Escape) CheckAndShowWindow();
}

void QuitGameWindow::CheckAndShowWindow() {
    for (const Handle<Window>& popUp : blockingPopUps)
        if (popUp && popUp->IsOpened()) return;
    if (!_window) return;
    // IsOpened() turns false as soon as closing begins, so a press during the fade-out opens the
    // window again.
    if (_window->IsOpened())
        _window->Close();
    else
        _window->Open();
}

}  // namespace pd
