/*
 * Sits between the game and the installed audio output and haptics backend, writing a trace line
 * for each sound start and haptic pulse before forwarding the call. Stops, changes and time steps
 * are forwarded without a line.
 */
#include "apps/paintduel/PlaybackTrace.h"

#include <string>

#include "apps/paintduel/TraceFileSink.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ChannelTrace.h"
#include "engine/scene/GameObject.h"
#include "packages/haptics/HapticsService.h"

namespace pd {

// The references are taken before this object installs itself; taken afterwards, they would refer
// to this object and every forwarded call would recurse.
PlaybackTrace::PlaybackTrace(TraceFileSink& trace)
    : _trace(trace), _output(AudioMixer::output()), _haptics(HapticsService::backend()) {
    AudioMixer::SetOutput(this);
    HapticsService::SetBackend(this);
}

PlaybackTrace::~PlaybackTrace() {
    // Putting back the defaults by name is the same as leaving them unset.
    HapticsService::SetBackend(&_haptics);
    AudioMixer::SetOutput(&_output);
}

// Builds the argument array by hand; a voice with no clip and no source object, neither one-shot
// nor muted, gives ["",null,false,false].
void PlaybackTrace::Start(Voice& voice) {
    std::string args = "[";
    AppendJsonString(args, voice.clip ? voice.clip->name : std::string());
    args += ',';
    if (voice.sourceObject)
        AppendJsonString(args, voice.sourceObject->name());
    else
        args += "null";
    args += voice.oneShot ? ",true" : ",false";
    args += voice.muted ? ",true]" : ",false]";
    _trace.WriteLine(kSoundLine, args);
    _output.Start(voice);
}

void PlaybackTrace::Play(HapticType type, bool vibrationFallback) {
    std::string args = "[";
    AppendJsonString(args, EnumName(type));
    args += ']';
    _trace.WriteLine(kHapticLine, args);
    _haptics.Play(type, vibrationFallback);
}

}  // namespace pd
