#include "apps/paintduel/PlaybackTrace.h"

#include <string>

#include "apps/paintduel/TraceFileSink.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ChannelTrace.h"
#include "engine/scene/GameObject.h"
#include "packages/haptics/HapticsService.h"

namespace pd {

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

void PlaybackTrace::Start(Voice& voice) {
    std::string fields = "\"sound\":";
    AppendJsonString(fields, voice.clip ? voice.clip->name : std::string());
    fields += ",\"source\":";
    if (voice.sourceObject)
        AppendJsonString(fields, voice.sourceObject->name());
    else
        fields += "null";
    fields += voice.oneShot ? ",\"oneShot\":true" : ",\"oneShot\":false";
    fields += voice.muted ? ",\"muted\":true" : ",\"muted\":false";
    _trace.WriteRecord(fields);
    _output.Start(voice);
}

void PlaybackTrace::Play(HapticType type, bool vibrationFallback) {
    std::string fields = "\"haptic\":";
    AppendJsonString(fields, EnumName(type));
    _trace.WriteRecord(fields);
    _haptics.Play(type, vibrationFallback);
}

}  // namespace pd
