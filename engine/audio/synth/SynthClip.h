#pragma once
// Synthesised clips: a synth song file (see SynthSongParser.h) becomes a
// deferred AudioClip. Loading reads and checks the file and works out the
// clip's length; the samples are rendered only when somebody asks for them
// (a device output playing the clip, a tool writing it to a WAV file), so
// a headless run never pays for music it does not hear.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SynthSong.h"

namespace pd {

/// A deferred clip named song.name that renders `song` on first need.
std::shared_ptr<AudioClip> MakeSynthClip(SynthSong song);

/// Reads the song file at `path`; the clip is named after the file without
/// folder and extension. nullptr with `error` set to every problem
/// ("<path>: <field>: <problem>", joined by "; ") when the file is bad.
std::shared_ptr<AudioClip> LoadSynthClip(const std::string& path, std::string* error);
/// The same from the file's text, already read.
std::shared_ptr<AudioClip> SynthClipFromText(std::string_view text, const std::string& path, std::string* error);

}  // namespace pd
