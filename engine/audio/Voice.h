#pragma once
// One sounding instance of a clip: an AudioSource's main clip or one of its
// one-shots. The source owns the voice and fills in what it plays; the
// output keeps `position` and `playing` up to date while the voice is in the
// mixer. Only the frame thread touches a Voice: an output that mixes on
// another thread copies what it needs in Start/Changed and reports back in
// Advance.

#include <memory>
#include <string>

#include "engine/audio/AudioFwd.h"
#include "engine/scene/SceneFwd.h"

namespace pd {

struct Voice {
    // Set by the source; read by the output.
    std::shared_ptr<const AudioClip> clip;     ///< never null while in the mixer
    AudioSource* source = nullptr;             ///< the owner, valid while in the mixer
    const GameObject* sourceObject = nullptr;  ///< the owner's object, valid while in the mixer
    float volume = 1;                          ///< effective gain, 0 … 1 (source volume × one-shot scale)
    bool muted = false;                        ///< silent, but still advancing
    bool loop = false;                         ///< wrap at the end of the clip instead of ending
    bool oneShot = false;

    // Kept by the output.
    double position = 0;  ///< seconds into the clip
    bool playing = false;
    /// The output's own per-voice state (a device source id, a mixer slot).
    void* outputData = nullptr;

    // Kept by the mixer.
    bool inMixer = false;
};

}  // namespace pd
