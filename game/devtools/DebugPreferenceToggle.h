#pragma once
// One debug switch bound to an integer preference (1 on, 0 off). When
// attached it takes the stored state if the key exists (without writing it
// back), else stores defaultState and keeps the state it was created with;
// from then on every change of its toggle is stored. The keys the game
// reads: "debug_forceWin" and "debug_forceFail" force the judges' votes,
// "HUD_Hidden" makes every window transparent.

#include <string>

#include "engine/scene/Component.h"

namespace pd {

class Toggle;

class DebugPreferenceToggle : public Component {
    PD_COMPONENT(DebugPreferenceToggle)
public:
    /// The preferences key. Set per toggle by the scene.
    std::string prefsKey = "debug_";
    /// Stored at the first launch, while the key is missing.
    bool defaultState = false;

    void OnValueChanged(bool value);

protected:
    /// Needs a Toggle on its object.
    void OnAttach() override;

private:
    Toggle* _toggle = nullptr;
};

}  // namespace pd
