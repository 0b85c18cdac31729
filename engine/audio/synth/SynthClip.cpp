/*
 * Joins the song parser, the sliced renderer and AudioClip. A path is read into text, the text
 * parsed into a SynthSong, and the song wrapped in a deferred clip whose frame count is worked out
 * at once. Rendering waits for the stored factory, which makes a job that forwards to
 * SongRenderJob.
 */
#include "engine/audio/synth/SynthClip.h"

#include <filesystem>

#include "engine/audio/synth/SongRenderer.h"
#include "engine/audio/synth/SynthSongParser.h"
#include "engine/config/JsonText.h"

namespace pd {

namespace {

class SongClipJob : public ClipRenderJob {
public:
    explicit SongClipJob(const SynthSong& song) : _job(song) {}
    bool Run(double seconds) override { return _job.Run(seconds); }
    std::vector<int16_t> TakeSamples() override { return _job.TakeSamples(); }

private:
    SongRenderJob _job;
};

}  // namespace

std::shared_ptr<AudioClip> MakeSynthClip(SynthSong song) {
    // What the clip needs is read out before the song moves into the lambda: function arguments
    // have no fixed evaluation order, so reading it inside the call could meet a moved-from song.
    const int frames = SongFrameCount(song);
    std::string name = song.name;
    const int rate = song.sampleRate, channels = song.channels;
    return AudioClip::DeferredInSlices(
        std::move(name), rate, channels, frames,
        [song = std::move(song)]() -> std::unique_ptr<ClipRenderJob> { return std::make_unique<SongClipJob>(song); });
}

std::shared_ptr<AudioClip> LoadSynthClip(const std::string& path, std::string* error) {
    std::string text, readError;
    if (!ReadTextFile(path, text, &readError)) {
        if (error) *error = path + ": " + readError;
        return nullptr;
    }
    return SynthClipFromText(text, path, error);
}

std::shared_ptr<AudioClip> SynthClipFromText(std::string_view text, const std::string& path, std::string* error) {
    std::vector<ConfigError> problems;
    std::optional<SynthSong> song = ParseSynthSong(text, path, problems);
    if (!song) {
        if (error) {
            error->clear();
            for (const ConfigError& e : problems) *error += (error->empty() ? "" : "; ") + e.ToString();
        }
        return nullptr;
    }
    song->name = std::filesystem::path(path).stem().string();
    return MakeSynthClip(std::move(*song));
}

}  // namespace pd
