/*
 * Shows the state the controller announces for sound effects: the base attaches first, then each
 * announcement is stored before the sprite is refreshed.
 */
#include "game/audio/SFXEnabledToggle.h"

#include "game/audio/SFXControllerChannels.h"

namespace pd {

void SFXEnabledToggle::OnAttach() {
    SwitchButton::OnAttach();
    subscriptions().Add<&SFXEnabledToggle::OnSoundEffectEnabled>(SFXControllerChannels::SoundEffectsEnabled, this);
}

void SFXEnabledToggle::OnSoundEffectEnabled(bool effectsEnabled) {
    _currentlyActive = effectsEnabled;
    RefreshSprite();
}

}  // namespace pd
