#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace pd {

void AudioSystem::PostTick(Scene&) {
    // Applying settings never adds or removes voices, so the list is stable.
    for (Voice* v : AudioMixer::voices())
        if (v->source) v->source->ApplySettings();
    AudioMixer::Sync();
}

}  // namespace pd
