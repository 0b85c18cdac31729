/*
 * Shows the state the controller announces: the base attaches first, then each announcement is
 * stored before the sprite is refreshed.
 */
#include "game/audio/MusicEnabledToggle.h"

#include "game/audio/MusicControllerChannels.h"

namespace pd {

void MusicEnabledToggle::OnAttach() {
    SwitchButton::OnAttach();
    subscriptions().Add<&MusicEnabledToggle::OnMusicEnabled>(MusicControllerChannels::MusicEnabled, this);
}

void MusicEnabledToggle::OnMusicEnabled(bool effectsEnabled) {
    _currentlyActive = effectsEnabled;
    RefreshSprite();
}

}  // namespace pd
