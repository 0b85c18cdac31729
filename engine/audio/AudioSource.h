#pragma once
// Plays clips from its object: one main clip (Play/Stop, may loop) and any
// number of overlapping one-shots (PlayOneShot), all through the AudioMixer.
//
// Muting silences every voice of the source but does not pause it: voices
// go on advancing, so unmuting is heard from wherever the clip has got to.
// Changes to mute, volume and loop reach sounding voices at the end of the
// frame's ticks when the frame loop runs an AudioSystem, otherwise in the
// source's next tick; voices started by Play/PlayOneShot take the values
// of that moment.
// Detaching (destroy, scene unload) stops every voice of the source.
//
// Play and PlayOneShot work on attached sources only (a template's source
// logs a warning); a clip is required (a warning otherwise).

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace pd {

class AudioSource : public Component {
    PD_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    /// Copies the settings and the clip; the copy is silent.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;  ///< the main clip
    bool mute = false;
    bool loop = false;         ///< the main clip wraps instead of ending (one-shots never loop)
    float volume = 1;          ///< 0 … 1 (clamped when applied)
    bool playOnAwake = false;  ///< Play() before the first tick

    /// Starts `clip` from its beginning, restarting it if it was playing.
    void Play();
    /// Stops the main clip; one-shots play on.
    void Stop();
    /// Plays `oneShot` once on its own voice at volume × volumeScale, without
    /// touching the main clip; several overlap.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    /// Whether the main clip is sounding (muted counts as sounding).
    bool isPlaying() const;
    /// Seconds into the main clip while it plays, else 0.
    float time() const;
    /// One-shots still sounding.
    int playingOneShotCount() const;

    /// Passes changed mute, volume and loop values on to the sounding voices.
    /// Called by the source's tick and by the AudioSystem.
    void ApplySettings();

protected:
    void OnStart() override;
    void OnTick() override;
    void OnDetach() override;

private:
    struct OneShot {
        Voice voice;
        float volumeScale = 1;
    };
    bool CanPlay(const char* caller, const std::shared_ptr<AudioClip>& c) const;
    float MainVolume() const;
    void StopAll();

    Voice _main;
    std::vector<std::unique_ptr<OneShot>> _oneShots;  // reused once ended
};

}  // namespace pd
