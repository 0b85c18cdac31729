#pragma once
// Forward declarations of the audio module, for headers that only pass
// pointers around.

namespace pd {
class AudioClip;
class AudioSource;
class AudioOutput;
class AudioMixer;
class NullAudioOutput;
class AudioSystem;
struct Voice;
}  // namespace pd
