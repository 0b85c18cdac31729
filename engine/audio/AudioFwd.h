#pragma once
// Forward declarations of the audio module, for headers that only pass
// pointers around.

namespace pd {
class AudioClip;
class ClipRenderJob;
class ClipRenderQueue;
class AudioSource;
class AudioOutput;
class AudioMixer;
class NullAudioOutput;
class OpenAlAudioOutput;
class AudioSystem;
struct Voice;
struct SynthSong;
}  // namespace pd
