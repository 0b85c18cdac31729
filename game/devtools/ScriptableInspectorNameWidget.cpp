/*
 * Writes a heading's text into its label, if it has one, and passes the label pointer through the
 * clone map when asked to remap.
 */
#include "game/devtools/ScriptableInspectorNameWidget.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/TextLabel.h"

namespace pd {

void ScriptableInspectorNameWidget::SetUp(const std::string& name) {
    if (_label) _label->SetText(name);
}

void ScriptableInspectorNameWidget::RemapReferences(const CloneMap& map) { map.Remap(_label); }

}  // namespace pd
