/*
 * Reads the stored switch on attach, starts the theme on start, and afterwards touches only the
 * source's mute flag. The start and each toggle both end in RefreshAudioSource, which applies the
 * switch to the source and announces it.
 */
#include "game/audio/MusicController.h"

#include "engine/app/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "game/audio/MusicEnabledToggleChannels.h"

namespace pd {

void MusicController::OnAttach() {
    _source = GetComponent<AudioSource>();
    if (!_source) Log::Error("MusicController on \"" + gameObject().Path() + "\" needs an AudioSource on its object");
    _canPlay = PlayerPrefs::GetInt(kPrefsKey, 1) == 1;
    subscriptions().Add<&MusicController::MusicToggled>(MusicEnabledToggleChannels::MusicToggle, this);
}

void MusicController::OnStart() {
    if (_source && _config) {
        _source->clip = _config->theme;
        _source->mute = !_canPlay;  // muted from its first sample, not from the end of the frame
        _source->Play();
    }
    // Outside the condition above, so listeners learn the state even when there is no source or
    // config.
    RefreshAudioSource();
}

void MusicController::MusicToggled() {
    _canPlay = !_canPlay;
    PlayerPrefs::SetInt(kPrefsKey, _canPlay ? 1 : 0);
    RefreshAudioSource();
}

void MusicController::RefreshAudioSource() {
    if (_source) _source->mute = !_canPlay;
    MusicEnabled.Raise(_canPlay);
}

}  // namespace pd
