/*
 * Writes isOn, then the checkmark, and only then raises onValueChanged, so listeners find both up
 * to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"

namespace pd {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    SyncCheckmark();
}

void Toggle::SyncCheckmark() {
    if (checkmark) checkmark->SetEnabled(isOn);
}

void Toggle::RemapReferences(const CloneMap& map) {
    // The base class handles targetGraphic, this one checkmark.
    Selectable::RemapReferences(map);
    map.Remap(checkmark);
}

}  // namespace pd
