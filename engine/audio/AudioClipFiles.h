#pragma once
// Audio clips from files, by extension: ".wav" is read as sampled PCM,
// ".json" as a synth song (rendered on first need). This is the loader the
// game registers for clip fields of its config assets:
//
//   resources.Register<AudioClip>(LoadAudioClipFile);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace pd {

/// The clip at `path`, or nullptr with `error` naming the file, the place
/// and the problem.
std::shared_ptr<AudioClip> LoadAudioClipFile(const std::string& path, std::string* error);

/// The same from the file's bytes, already read; `path` picks the kind and
/// names the clip and the messages.
std::shared_ptr<AudioClip> AudioClipFromBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                                              std::string* error);

}  // namespace pd
