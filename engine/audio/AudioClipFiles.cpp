/*
 * Chooses a clip parser by file extension, for a path or for bytes already in memory, and passes
 * the parser's message on to the caller.
 */
#include "engine/audio/AudioClipFiles.h"

#include <filesystem>

#include "engine/audio/synth/SynthClip.h"

namespace pd {

std::shared_ptr<AudioClip> LoadAudioClipFile(const std::string& path, std::string* error) {
    const std::string ext = std::filesystem::path(path).extension().string();
    std::string problem;
    std::shared_ptr<AudioClip> clip;
    // The comparison is exact, so ".WAV" is refused as an unknown kind.
    if (ext == ".wav") {
        clip = AudioClip::LoadWav(path, &problem);
    } else if (ext == ".json") {
        clip = LoadSynthClip(path, &problem);
    } else {
        problem = path + ": not a clip file (.wav for sampled sound, .json for a synth song)";
    }
    // LoadWav was given a place for its message and so logs nothing; with a null error, the caller
    // learns of a failure from nullptr alone.
    if (!clip && error) *error = problem;
    return clip;
}

std::shared_ptr<AudioClip> AudioClipFromBytes(const std::string& path, const std::vector<uint8_t>& bytes,
                                              std::string* error) {
    const std::string ext = std::filesystem::path(path).extension().string();
    std::string problem;
    std::shared_ptr<AudioClip> clip;
    if (ext == ".wav") {
        clip = AudioClip::ParseWav(bytes, path, &problem);
    } else if (ext == ".json") {
        // A view over the caller's bytes, without a copy or a terminating zero.
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        clip = SynthClipFromText(text, path, &problem);
    } else {
        problem = path + ": not a clip file (.wav for sampled sound, .json for a synth song)";
    }
    if (!clip && error) *error = problem;
    return clip;
}

}  // namespace pd
