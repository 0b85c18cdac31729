/*
 * Opens the target window on a click.
 */
#include "game/widgets/WindowOpenButton.h"

#include "engine/scene/CloneMap.h"
#include "game/widgets/Window.h"

namespace pd {

void WindowOpenButton::OnButtonClicked() {
    if (target && !target->IsOpened()) target->Open();
}

void WindowOpenButton::RemapReferences(const CloneMap& map) {
    ClickRelay::RemapReferences(map);
    // The target is this class's own field, so the base call does not cover it.
    map.Remap(target);
}

}  // namespace pd
