#pragma once
// The inspector's heading row: an asset's name.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class TextLabel;

class ScriptableInspectorNameWidget : public Component {
    PD_COMPONENT(ScriptableInspectorNameWidget)
public:
    /// The label that shows the name. Set by the row's template.
    TextLabel* _label = nullptr;

    void SetUp(const std::string& name);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace pd
