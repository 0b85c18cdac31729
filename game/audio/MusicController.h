#pragma once
// Plays the theme on the audio source of its own object for as long as the
// scene runs, and keeps the music switch. Switching off mutes the source:
// the theme plays on unheard, so switching back on is heard from wherever
// it has got to. The switch is stored under "MusicEnabled" (1 on, 0 off;
// any other stored value reads as off, a missing key as on).

#include "engine/scene/Component.h"
#include "game/audio/MusicConfig.h"
#include "game/audio/MusicControllerChannels.h"
#include "packages/di/DiContainer.h"

namespace pd {

class AudioSource;

class MusicController : public Component, public MusicControllerChannels, public Injectable {
    PD_COMPONENT(MusicController)
public:
    static constexpr const char* kPrefsKey = "MusicEnabled";

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }

    /// Flips the switch, stores it and refreshes.
    void MusicToggled();
    /// Mutes the source unless the music is on and announces the state on
    /// MusicEnabled.
    void RefreshAudioSource();

    bool canPlay() const { return _canPlay; }

protected:
    /// Takes the source, reads the switch and listens to the toggle.
    void OnAttach() override;
    /// Makes the theme the source's clip, starts it and refreshes.
    void OnStart() override;

private:
    MusicConfig* _config = nullptr;
    AudioSource* _source = nullptr;
    bool _canPlay = true;
};

}  // namespace pd
