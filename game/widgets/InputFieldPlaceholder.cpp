/*
 * Recomputes each tick whether the hint should show, from the field's text and focus.
 */
#include "game/widgets/InputFieldPlaceholder.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace pd {

// Lets a clone follow its own copied field instead of the original's.
void InputFieldPlaceholder::RemapReferences(const CloneMap& map) { map.Remap(field); }

void InputFieldPlaceholder::OnAttach() { _label = GetComponent<TextLabel>(); }

void InputFieldPlaceholder::OnTick() {
    if (!_label) return;
    const bool show = field && field->text().empty() && !field->focused();
    // Written only on a change, so unchanged ticks make no SetEnabled() call.
    if (_label->enabled() != show) _label->SetEnabled(show);
}

}  // namespace pd
