#pragma once
// Sampled sound: interleaved signed 16-bit PCM frames at a sample rate.
// Clips are immutable once playing and shared (std::shared_ptr) by every
// source and voice that plays them; an output may keep a reference for as
// long as it reads the samples.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pd {

class AudioClip {
public:
    std::string name;
    int sampleRate = 44100;        ///< frames per second
    int channels = 1;              ///< 1 mono, 2 stereo (interleaved)
    std::vector<int16_t> samples;  ///< frameCount() × channels values

    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    /// Seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }

    /// Reads a RIFF/WAVE file of 16-bit PCM (plain or extensible format tag),
    /// 1 to 8 channels. The clip is named after the file without folder and
    /// extension. On failure returns nullptr and puts "<path>: <place>:
    /// <problem>" into *error; with error == nullptr it logs that as an
    /// error instead.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error);
    /// The same from bytes in memory; `origin` names them in messages.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, const std::string& origin,
                                               std::string* error);
    /// A 16-bit PCM WAVE file of this clip (for tools that generate sound).
    std::vector<uint8_t> EncodeWav() const;
};

}  // namespace pd
