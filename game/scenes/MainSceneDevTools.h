#pragma once
// The developer tools of the scene "Main", in every build: the developer
// corner's inspector button and debug switches, and the config inspector's
// pop-up (a scrolling list of the rows of the assets the
// ScriptableInspectorConfig names, with a close button the back key
// presses). The "devtools" feature flag removes them at start; a build
// configured with PD_DEVELOPER_TOOLS=OFF hides them as well.

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

class ScriptableInspectorConfig;

/// The assets the inspector lists (a ScriptableInspectorConfig).
inline constexpr const char* kInspectorConfigAssetName = "ScriptableInspectorConfig";

/// A debug switch: the preferences key it sets, its first-launch state and its label.
struct DebugSwitch {
    const char* objectName;
    const char* prefsKey;
    bool defaultState;
    const char* label;
};
/// Force every vote for, or against, the player; make every window transparent.
inline constexpr DebugSwitch kDebugSwitches[] = {
    {"DebugForceWinToggle", "debug_forceWin", false, "Win"},
    {"DebugForceFailToggle", "debug_forceFail", false, "Lose"},
    {"HudHiddenToggle", "HUD_Hidden", false, "No UI"},
};

void BuildMainDevTools(MainSceneObjects& o);

/// The switches' keys, the inspector's list, templates and window, the back
/// key on the inspector's close button.
void WireMainDevTools(const MainSceneObjects& o, ScriptableInspectorConfig* inspected);

}  // namespace pd
