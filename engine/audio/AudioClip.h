#pragma once
// Sampled sound: interleaved signed 16-bit PCM frames at a sample rate.
// Clips are shared (std::shared_ptr) by every source and voice that plays
// them; an output may keep a reference for as long as it reads the samples.
//
// A clip is either sampled (its samples are given: a WAV file, a test tone)
// or deferred: its length is known from the start, but its samples are made
// by a renderer the first time anybody asks for them. Deferred clips let the
// game load synthesised music without paying for it where nobody listens:
// the null output only needs length(); a device output asks for samples()
// when the clip first plays, or renders them in the background first.
//
// Rendering can also be spread out: RenderFor() works for a given time and
// reports whether the samples are ready, for builds without threads that
// render a long clip a few milliseconds per frame.
//
// Thread safety: samples(), RenderFor() and isRendered() may be called from
// any thread (rendering happens once; concurrent callers wait for each
// other). The other members are set up before the clip is shared and only
// read after.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace pd {

/// Makes the samples of a deferred clip in slices.
class ClipRenderJob {
public:
    virtual ~ClipRenderJob() = default;
    /// Works until about `seconds` of wall time have passed (at least one
    /// slice, however small the budget); true once the samples are ready.
    virtual bool Run(double seconds) = 0;
    /// The finished samples; called once, after Run() returned true.
    virtual std::vector<int16_t> TakeSamples() = 0;
};

class AudioClip {
public:
    /// Makes the interleaved samples of a deferred clip: exactly
    /// frameCount() × channels values. Runs once, on whichever thread first
    /// asks; it must not touch the frame thread's state (the log included).
    using Renderer = std::function<std::vector<int16_t>()>;

    AudioClip() = default;
    /// A sampled clip.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    /// Starts the sliced rendering of a deferred clip (called on first need,
    /// so nothing is allocated for the render before then).
    using JobFactory = std::function<std::unique_ptr<ClipRenderJob>()>;

    /// A clip of `frames` frames whose samples `render` makes on first need,
    /// in one go.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, int channels, int frames,
                                               Renderer render);
    /// The same, rendered in slices by the job `start` makes.
    static std::shared_ptr<AudioClip> DeferredInSlices(std::string name, int sampleRate, int channels, int frames,
                                                       JobFactory start);

    std::string name;
    int sampleRate = 44100;  ///< frames per second
    int channels = 1;        ///< 1 mono, 2 stereo (interleaved)

    int frameCount() const { return _frames; }
    /// Seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(_frames) / static_cast<float>(sampleRate) : 0.0f;
    }

    /// frameCount() × channels values; renders a deferred clip first
    /// (blocking, once).
    const std::vector<int16_t>& samples() const;
    /// Renders for about `seconds` (at least one slice) unless the clip is
    /// rendered; true once it is.
    bool RenderFor(double seconds) const;
    /// Whether samples() returns at once (always true for a sampled clip).
    bool isRendered() const;
    /// Replaces the samples (and the frame count) of a clip that is not
    /// shared yet.
    void SetSamples(std::vector<int16_t> samples);

    /// Reads a RIFF/WAVE file of 16-bit PCM (plain or extensible format tag),
    /// 1 to 8 channels. The clip is named after the file without folder and
    /// extension. On failure returns nullptr and puts "<path>: <place>:
    /// <problem>" into *error; with error == nullptr it logs that as an
    /// error instead.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error);
    /// The same from bytes in memory; `origin` names them in messages.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, const std::string& origin,
                                               std::string* error);
    /// A 16-bit PCM WAVE file of this clip (renders a deferred clip first).
    std::vector<uint8_t> EncodeWav() const;

private:
    struct Pending {
        std::mutex mutex;
        JobFactory start;                    // released once the job exists
        std::unique_ptr<ClipRenderJob> job;  // released once it has finished
        std::atomic<bool> done{false};
    };

    int _frames = 0;
    mutable std::vector<int16_t> _samples;
    std::unique_ptr<Pending> _pending;  // null for a sampled clip
};

}  // namespace pd
