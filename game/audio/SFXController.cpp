/*
 * Turns requests from buttons and finished stages into one-shots on a single source. The handlers
 * pick a clip from the injected config and pass it to PlayOnce; without a config they do nothing,
 * and without a source PlayOnce does nothing. The switch is not consulted on that path, as it acts
 * through the source's mute flag.
 */
#include "game/audio/SFXController.h"

#include "engine/app/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SFXButtonChannels.h"
#include "game/audio/SFXEnabledToggleChannels.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void SFXController::OnAttach() {
    _source = GetComponent<AudioSource>();
    if (!_source) Log::Error("SFXController on \"" + gameObject().Path() + "\" needs an AudioSource on its object");
    _canPlay = PlayerPrefs::GetInt(kPrefsKey, 1) == 1;
    Subscriptions& subs = subscriptions();
    subs.Add<&SFXController::OnStageFinished>(StagesControllerChannels::StageFinished, this);
    subs.Add<&SFXController::OnButtonPositivePressed>(SFXButtonChannels::RequestPositiveSoundEffect, this);
    subs.Add<&SFXController::OnButtonNegativePressed>(SFXButtonChannels::RequestNegativeSoundEffect, this);
    subs.Add<&SFXController::OnButtonPurchasePressed>(SFXButtonChannels::RequestPurchaseSoundEffect, this);
    // The channel and the handler share a name: the channel carries the click, the handler flips
    // the switch.
    subs.Add<&SFXController::SfxToggled>(SFXEnabledToggleChannels::SfxToggled, this);
}

void SFXController::SfxToggled() {
    _canPlay = !_canPlay;
    // Stores only 1 or 0, so a stored 2, which reads as off, becomes 1 at the first toggle.
    PlayerPrefs::SetInt(kPrefsKey, _canPlay ? 1 : 0);
    RefreshAudioSource();
}

void SFXController::RefreshAudioSource() {
    if (_source) _source->mute = !_canPlay;
    SoundEffectsEnabled.Raise(_canPlay);
}

void SFXController::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (_source) _source->PlayOneShot(clip);
}

void SFXController::OnButtonPositivePressed() {
    if (_config) PlayOnce(_config->tapPositive);
}
void SFXController::OnButtonNegativePressed() {
    if (_config) PlayOnce(_config->tapNegative);
}
void SFXController::OnButtonPurchasePressed() {
    if (_config) PlayOnce(_config->tapPurchase);
}
void SFXController::OnStageFinished(int, bool success) {
    if (_config) PlayOnce(success ? _config->stageSuccess : _config->stageFailure);
}

}  // namespace pd
