#include "game/haptics/ToggleHapticsButton.h"

#include "engine/prefs/PreferencesStore.h"
#include "game/haptics/HapticFeedbackController.h"

namespace pd {

namespace {
// The controller's key: the two read and write it alike.
constexpr const char* kPrefsKey = HapticFeedbackController::kPrefsKey;
}  // namespace

void ToggleHapticsButton::OnAttach() {
    SwitchButton::OnAttach();
    _currentlyActive = PlayerPrefs::GetInt(kPrefsKey, 1) == 1;
    RefreshSprite();
}

void ToggleHapticsButton::OnButtonClicked() {
    _currentlyActive = !_currentlyActive;
    RefreshSprite();
    PlayerPrefs::SetInt(kPrefsKey, _currentlyActive ? 1 : 0);
    HapticsToggled.Raise(_currentlyActive);
}

}  // namespace pd
