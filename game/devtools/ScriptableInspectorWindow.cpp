/*
 * Ties the scrolling area's active state to the Opened and Closed events of the window on the same
 * object. The area starts hidden and changes only when one of the two events arrives.
 */
#include "game/devtools/ScriptableInspectorWindow.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "game/widgets/Window.h"

namespace pd {

void ScriptableInspectorWindow::OnAttach() {
    // Comes before the window check, so the area is hidden even when there is no Window to listen
    // to.
    if (scrollViewObject) scrollViewObject->SetActive(false);
    _parentWindow = GetComponent<Window>();
    if (!_parentWindow) {
        Log::Error("ScriptableInspectorWindow on \"" + gameObject().Path() + "\" needs a Window on its object");
        return;
    }
    subscriptions().Add<&ScriptableInspectorWindow::OnWindowOpened>(_parentWindow->Opened, this);
    subscriptions().Add<&ScriptableInspectorWindow::OnWindowClosed>(_parentWindow->Closed, this);
}

void ScriptableInspectorWindow::OnWindowOpened() {
    if (scrollViewObject) scrollViewObject->SetActive(true);
}

void ScriptableInspectorWindow::OnWindowClosed() {
    if (scrollViewObject) scrollViewObject->SetActive(false);
}

}  // namespace pd
