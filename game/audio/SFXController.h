#pragma once
// Plays the sound effects as one-shots on the audio source of its own
// object: the button sounds on the SFXButton requests and the result of a
// stage when it finishes. Every request plays its clip; the switch only
// mutes the source, so sounds asked for while it is off play unheard. One-
// shots overlap. The switch is stored under "SfxEnabled" (1 on, 0 off; any
// other stored value reads as off, a missing key as on).

#include <memory>

#include "engine/scene/Component.h"
#include "game/audio/SFXConfig.h"
#include "game/audio/SFXControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class AudioSource;

class SFXController : public Component, public SFXControllerChannels, public Injectable {
    PD_COMPONENT(SFXController)
public:
    static constexpr const char* kPrefsKey = "SfxEnabled";

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    /// Flips the switch, stores it and refreshes.
    void SfxToggled();
    /// Mutes the source unless sound effects are on and announces the state
    /// on SoundEffectsEnabled.
    void RefreshAudioSource();
    void OnButtonPositivePressed();
    void OnButtonNegativePressed();
    void OnButtonPurchasePressed();
    void OnStageFinished(int stageId, bool success);

    bool canPlay() const { return _canPlay; }

protected:
    /// Takes the source, reads the switch and subscribes.
    void OnAttach() override;
    /// Refreshes.
    void OnStart() override { RefreshAudioSource(); }

private:
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);

    SFXConfig* _config = nullptr;
    AudioSource* _source = nullptr;
    bool _canPlay = true;
};

}  // namespace pd
