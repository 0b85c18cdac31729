#pragma once
// Moves a voice forward by game time, the way every output that does not
// read a device clock keeps its voices: a looping voice wraps at the end of
// its clip, any other ends there.

#include "engine/audio/Voice.h"

namespace pd {

/// Adds `seconds` to voice.position; at the clip's end a looping voice
/// wraps and any other stops (position = length, playing = false).
void AdvanceVoiceByTime(Voice& voice, double seconds);

}  // namespace pd
