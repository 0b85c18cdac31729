/*
 * Looks up the Window once and forwards open and close to it, so derived adapters need no null
 * test for these calls.
 */
#include "game/ui/ScreenAdapter.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "game/widgets/Window.h"

namespace pd {

void ScreenAdapter::TakeWindow() {
    _targetWindow = GetComponent<Window>();
    if (!_targetWindow)
        Log::Error(std::string(TypeName()) + " on \"" + gameObject().Path() + "\" needs a Window on its object");
}

void ScreenAdapter::OpenTarget() {
    if (_targetWindow) _targetWindow->Open();
}

void ScreenAdapter::CloseTarget() {
    // An already closed window is not filtered out here; GameplayWindow tests IsOpened() itself
    // for that reason.
    if (_targetWindow) _targetWindow->Close();
}

}  // namespace pd
