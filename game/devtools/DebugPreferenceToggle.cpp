/*
 * Ties a Toggle to one stored preference: attaching reads the saved value into the switch, or
 * saves the default when there is none, and later changes are written back.
 */
#include "game/devtools/DebugPreferenceToggle.h"

#include "engine/app/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace pd {

void DebugPreferenceToggle::OnAttach() {
    _toggle = GetComponent<Toggle>();
    if (!_toggle) {
        Log::Error("DebugPreferenceToggle on \"" + gameObject().Path() + "\" needs a Toggle on its object");
        return;
    }
    // Only a stored 1 shows as on; any other number reads as off.
    if (PlayerPrefs::HasKey(prefsKey))
        _toggle->SetIsOnWithoutNotify(PlayerPrefs::GetInt(prefsKey, 0) == 1);
    else
        PlayerPrefs::SetInt(prefsKey, defaultState ? 1 : 0);
    subscriptions().Add<&DebugPreferenceToggle::OnValueChanged>(_toggle->onValueChanged, this);
}

void DebugPreferenceToggle::OnValueChanged(bool value) { PlayerPrefs::SetInt(prefsKey, value ? 1 : 0); }

}  // namespace pd
