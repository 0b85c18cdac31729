/*
 * Stores a clip's samples, renders deferred ones once, and reads and writes WAV data. SetSamples
 * makes a clip ready at once, while the deferred factories keep a promised frame count and a job
 * factory in _pending. RenderFor does all deferred rendering: under the lock it creates the job,
 * runs it and publishes _samples through the done flag, and samples() repeats it until that flag
 * is set. ParseWav ends in SetSamples, and EncodeWav starts from samples(), so encoding may render
 * first.
 */
#include "engine/audio/AudioClip.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/app/Log.h"

namespace pd {

namespace {

// Builds the value from single bytes, low byte first as RIFF stores it, so neither host byte order
// nor alignment matters: 0x34, 0x12 gives 0x1234.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A chunk id as text, with anything unprintable escaped.
std::string TagText(const uint8_t* p) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>(p[i]);
        // Bytes from 0x80 up fail this test whether char is signed (negative) or unsigned (127 or
        // more), so they are escaped.
        if (c >= 32 && c < 127) {
            s += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", p[i]);
            s += buf;
        }
    }
    return s;
}

// Accepts both slash styles and drops the last extension alone: "music/theme.v2.wav" gives
// "theme.v2". A leading dot is kept, so ".wav" stays ".wav" rather than becoming empty.
std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

// The channel count must be in place before SetSamples, which divides by it to get the frame
// count.
AudioClip::AudioClip(std::string clipName, int rate, int channelCount, std::vector<int16_t> pcm)
    : name(std::move(clipName)), sampleRate(rate), channels(channelCount) {
    SetSamples(std::move(pcm));
}

namespace {

/// A renderer that makes everything in one slice.
class OneSliceJob : public ClipRenderJob {
public:
    explicit OneSliceJob(AudioClip::Renderer render) : _render(std::move(render)) {}
    // Ignores the time budget and finishes in one call. Clearing the renderer afterwards frees
    // whatever it captured; an empty renderer leaves no samples, which RenderFor fills up with
    // silence.
    bool Run(double) override {
        if (_render) _samples = _render();
        _render = nullptr;
        return true;
    }
    std::vector<int16_t> TakeSamples() override { return std::move(_samples); }

private:
    AudioClip::Renderer _render;
    std::vector<int16_t> _samples;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string clipName, int rate, int channelCount, int frames,
                                               Renderer render) {
    return DeferredInSlices(std::move(clipName), rate, channelCount, frames,
                            [render = std::move(render)]() mutable -> std::unique_ptr<ClipRenderJob> {
                                // Moves the renderer out of the closure, so this factory works for
                                // one call. RenderFor keeps to that by clearing start after using
                                // it.
                                return std::make_unique<OneSliceJob>(std::move(render));
                            });
}

std::shared_ptr<AudioClip> AudioClip::DeferredInSlices(std::string clipName, int rate, int channelCount, int frames,
                                                       JobFactory start) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(clipName);
    clip->sampleRate = rate;
    clip->channels = channelCount;
    // The promised length, available to length() before any rendering. Negative counts become 0.
    clip->_frames = frames > 0 ? frames : 0;
    clip->_pending = std::make_unique<Pending>();
    clip->_pending->start = std::move(start);
    return clip;
}

// Uses the current channel count, so set channels first. Values beyond the last whole frame stay
// in _samples but are not counted: 7 values in stereo make 3 frames. Dropping _pending turns a
// deferred clip into a sampled one and destroys its mutex, so no other thread may be using the
// clip.
void AudioClip::SetSamples(std::vector<int16_t> pcm) {
    _samples = std::move(pcm);
    _frames = channels > 0 ? static_cast<int>(_samples.size() / static_cast<size_t>(channels)) : 0;
    _pending.reset();
}

// The acquire pairs with the release store in RenderFor: a thread that sees done set also sees the
// finished _samples.
bool AudioClip::isRendered() const { return !_pending || _pending->done.load(std::memory_order_acquire); }

bool AudioClip::RenderFor(double seconds) const {
    if (isRendered()) return true;
    std::lock_guard<std::mutex> lock(_pending->mutex);
    // Another thread may have finished while this one waited for the lock. The mutex already
    // orders the memory here, so a relaxed load is enough.
    if (_pending->done.load(std::memory_order_relaxed)) return true;
    // The job is made on the first call and kept across slices, so later calls go on where it
    // stopped.
    if (!_pending->job) {
        if (_pending->start) _pending->job = _pending->start();
        _pending->start = nullptr;
    }
    // Run works with the lock held, so other callers wait for the slice to end, even those with a
    // small budget.
    if (_pending->job && !_pending->job->Run(seconds)) return false;
    std::vector<int16_t> made = _pending->job ? _pending->job->TakeSamples() : std::vector<int16_t>();
    _pending->job.reset();
    // The length was promised before rendering: keep it whatever the
    // renderer produced, so sources and outputs agree on it.
    made.resize(static_cast<size_t>(_frames) * static_cast<size_t>(channels > 0 ? channels : 1), 0);
    _samples = std::move(made);
    // Must come after _samples is filled, since readers that see the flag use the vector without
    // locking.
    _pending->done.store(true, std::memory_order_release);
    return true;
}

const std::vector<int16_t>& AudioClip::samples() const {
    // Even this huge budget does not promise completion in one call, so the loop goes on until the
    // clip is rendered.
    while (!RenderFor(1e9)) {
    }
    return _samples;
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::span<const uint8_t> bytes, const std::string& origin,
                                               std::string* error) {
    // Each failure goes to one place, *error or the log, with the byte offset of the trouble in
    // the message.
    auto fail = [&](size_t at, const std::string& problem) -> std::shared_ptr<AudioClip> {
        const std::string msg = origin + ": byte " + std::to_string(at) + ": " + problem;
        if (error)
            *error = msg;
        else
            Log::Error(msg);
        return nullptr;
    };
    const uint8_t* b = bytes.data();
    const size_t n = bytes.size();
    if (n < 12) return fail(0, "file of " + std::to_string(n) + " bytes is too short for a RIFF/WAVE header");
    if (std::memcmp(b, "RIFF", 4) != 0) return fail(0, "not a RIFF file (starts with \"" + TagText(b) + "\")");
    if (std::memcmp(b + 8, "WAVE", 4) != 0) return fail(8, "RIFF form is \"" + TagText(b + 8) + "\", not \"WAVE\"");

    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    auto clip = std::make_shared<AudioClip>();
    size_t at = 12;
    while (at < n) {
        if (n - at < 8) return fail(at, "truncated chunk header (" + std::to_string(n - at) + " bytes left)");
        const std::string tag = TagText(b + at);
        const uint32_t size = U32(b + at + 4);
        const size_t body = at + 8;
        // Compares with what is left instead of adding size to body, a sum that could wrap where
        // size_t has 32 bits. The subtraction cannot wrap, as at least 8 bytes remained at this
        // point.
        if (size > n - body)
            return fail(at, "chunk \"" + tag + "\" claims " + std::to_string(size) + " bytes but only " +
                                std::to_string(n - body) + " remain");
        const uint8_t* c = b + body;
        if (tag == "fmt ") {
            if (size < 16) return fail(at, "chunk \"fmt \" is " + std::to_string(size) + " bytes, needs at least 16");
            uint16_t format = U16(c);
            channels = U16(c + 2);
            sampleRate = U32(c + 4);
            const uint16_t blockAlign = U16(c + 12);
            const uint16_t bits = U16(c + 14);
            if (format == kFormatExtensible) {
                if (size < 40)
                    return fail(at, "extensible \"fmt \" chunk is " + std::to_string(size) + " bytes, needs 40");
                format = U16(c + 24);  // the sub-format GUID starts with the plain format tag
            }
            if (format != kFormatPcm)
                return fail(body, "format " + std::to_string(format) + " is not PCM (1); only 16-bit PCM is read");
            if (bits != 16) return fail(body + 14, std::to_string(bits) + " bits per sample; only 16 is read");
            if (channels < 1 || channels > 8)
                return fail(body + 2, std::to_string(channels) + " channels; 1 to 8 are read");
            if (sampleRate < 1 || sampleRate > 768000)
                return fail(body + 4, "sample rate " + std::to_string(sampleRate) + " is out of range");
            if (blockAlign != channels * 2)
                return fail(body + 12, "block align " + std::to_string(blockAlign) + " does not match " +
                                           std::to_string(channels) + " channels of 16 bits");
            haveFormat = true;
        } else if (tag == "data") {
            // The frame size used below comes from the format chunk, so that must have been read
            // first.
            if (!haveFormat) return fail(at, "chunk \"data\" comes before chunk \"fmt \"");
            const uint32_t frameBytes = channels * 2u;
            if (size % frameBytes != 0)
                return fail(at, "chunk \"data\" of " + std::to_string(size) + " bytes is not a whole number of " +
                                    std::to_string(frameBytes) + "-byte frames");
            std::vector<int16_t> samples(size / 2);
            for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(U16(c + 2 * i));
            // Set before SetSamples, which needs it: 12 data bytes in stereo are 6 values and so 3
            // frames.
            clip->channels = channels;
            clip->SetSamples(std::move(samples));
            clip->sampleRate = static_cast<int>(sampleRate);
            clip->name = StemOf(origin);
            // The first data chunk ends the parse; anything after it is not looked at.
            return clip;
        }
        // Chunks are padded to an even size; a missing pad at the very end is tolerated.
        at = body + size + (size & 1u);
    }
    return fail(n, haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk");
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string msg = path + ": cannot open the file";
        if (error)
            *error = msg;
        else
            Log::Error(msg);
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, path, error);
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    const std::vector<int16_t>& pcm = samples();
    // A channel count below 1 is written as mono, the same fallback RenderFor uses for its buffer
    // size.
    const uint16_t ch = static_cast<uint16_t>(channels > 0 ? channels : 1);
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, so it is the 44 header bytes
    // less 8, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, ch);
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 44100 × 2 × 2 = 176400, and the block align below
    // is 4.
    Put32(out, static_cast<uint32_t>(sampleRate) * ch * 2u);
    Put16(out, static_cast<uint16_t>(ch * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // Two bytes per value keep the data size even, so no pad byte is needed.
    for (int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace pd
