#pragma once
// Builds the inspector's rows once, before its first tick: for each asset
// of the config in order, a heading row with the asset's name, then one
// field row per public field of its type in declaration order, all as
// children of its own transform, each after the rows made so far. The rows
// keep their templates' local layout; a layout component on the same object
// stacks them. They are never rebuilt.

#include "engine/scene/Component.h"
#include "game/devtools/ScriptableInspectorConfig.h"

namespace pd {

class ScriptableInspectorList : public Component {
    PD_COMPONENT(ScriptableInspectorList)
public:
    /// The assets to show. Set by the scene.
    ScriptableInspectorConfig* scriptableInspectorConfig = nullptr;
    /// A heading row; its root carries a ScriptableInspectorNameWidget.
    const GameObject* nameTemplate = nullptr;
    /// A field row; its root carries a ScriptableInspectorFieldWidget.
    const GameObject* fieldTemplate = nullptr;

    void DrawFields();

protected:
    void OnAttach() override { _transformCached = &transform(); }
    void OnStart() override { DrawFields(); }

private:
    Transform* _transformCached = nullptr;
};

}  // namespace pd
