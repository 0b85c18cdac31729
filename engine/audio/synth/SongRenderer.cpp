/*
 * Renders a song to 16-bit samples in steps, so the work can be spread over several calls. Run
 * calls State::Step until its time is up, and each stage's method moves `stage` on when its part
 * is done. Notes go into left, right and two send buses; room and echo are added, the mix is
 * filtered, a loop's tail is folded onto its start, and the peak is measured before conversion.
 * The stages share the buses and `cursor`, which must be back at 0 when a frame-by-frame stage
 * begins.
 */
#include "engine/audio/synth/SongRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/audio/synth/NoteRenderer.h"
#include "engine/audio/synth/PingPongDelay.h"
#include "engine/audio/synth/RoomReverb.h"
#include "engine/audio/synth/StateVariableFilter.h"

namespace pd {

namespace {

constexpr float kPi = 3.14159265f;
// Frames per slice of the frame-by-frame stages.
constexpr size_t kMasterSlice = 4096;
constexpr size_t kOutputSlice = 65536;

double FramesPerBeat(const SynthSong& song) { return song.secondsPerBeat() * song.sampleRate; }

int TailFrames(const SynthSong& song) { return static_cast<int>(std::lround(song.tail * song.sampleRate)); }

int LoopFrames(const SynthSong& song) { return static_cast<int>(std::lround(song.beats * FramesPerBeat(song))); }

// Works back from the last frame, which becomes exactly 0: a length of 4 multiplies the final
// frames by 0.75, 0.5, 0.25 and 0. A buffer shorter than the fade is faded over its whole length.
void FadeOut(std::vector<float>& v, size_t end, size_t length) {
    length = std::min(length, end);
    for (size_t k = 0; k < length; ++k) v[end - 1 - k] *= static_cast<float>(k) / static_cast<float>(length);
}

/// Adds everything past `loop` frames back onto the start, as the next
/// pass through the loop would hear it.
void FoldTail(std::vector<float>& v, size_t loop) {
    // The modulo lets a tail longer than the loop wrap more than once: with a loop of 100, frame
    // 250 lands on 50. `loop` must not be 0.
    for (size_t i = loop; i < v.size(); ++i) v[(i - loop) % loop] += v[i];
    v.resize(loop);
}

}  // namespace

// A loop's length leaves out the tail: 8 beats of 0.5 s with a 2 s tail at 44100 Hz give 176400
// frames looped and 264600 otherwise. The minimum of 1 keeps later stages and FoldTail from
// working on an empty clip.
int SongFrameCount(const SynthSong& song) {
    if (song.loop) return std::max(1, LoopFrames(song));
    return std::max(1, static_cast<int>(std::lround(song.beats * FramesPerBeat(song) + song.tail * song.sampleRate)));
}

struct SongRenderJob::State {
    enum class Stage { Start, Notes, Room, Master, Fold, Peak, Quantise, Done };

    SynthSong song;
    Stage stage = Stage::Start;
    size_t frames = 0;    // of the clip
    size_t rendered = 0;  // frames mixed: the clip, plus a loop's tail
    // Mix buses, one value per frame.
    std::vector<float> left, right, echoSend, roomSend;
    std::vector<float> note;
    size_t track = 0, noteIndex = 0;
    uint32_t seed = 0;
    size_t cursor = 0;  // frame of the frame-by-frame stages
    std::optional<synth::PingPongDelay> echo;
    std::optional<synth::RoomReverb> room;
    synth::StateVariableFilter lowLeft, lowRight;
    float dcInLeft = 0, dcOutLeft = 0, dcInRight = 0, dcOutRight = 0;
    float peak = 0, scale = 0;
    std::vector<int16_t> out;

    explicit State(SynthSong s) : song(std::move(s)) {}

    void StartMix() {
        frames = static_cast<size_t>(SongFrameCount(song));
        // A loop is mixed past its end so the tail exists to be folded back; without a loop,
        // `frames` already contains it.
        rendered = song.loop ? frames + static_cast<size_t>(TailFrames(song)) : frames;
        left.assign(rendered, 0.0f);
        right.assign(rendered, 0.0f);
        echoSend.assign(rendered, 0.0f);
        roomSend.assign(rendered, 0.0f);
        const float rate = static_cast<float>(song.sampleRate);
        const SynthMaster& m = song.master;
        echo.emplace(static_cast<int>(std::lround(m.delayBeats * FramesPerBeat(song))), m.delayFeedback, m.delayDamping,
                     rate);
        room.emplace(m.reverbSize, m.reverbDamping, rate);
        lowLeft.SetPlain(SynthFilterType::LowPass, m.lowPass, rate);
        lowRight.SetPlain(SynthFilterType::LowPass, m.lowPass, rate);
        stage = Stage::Notes;
        StartTrack();
    }

    void StartTrack() {
        noteIndex = 0;
        // Each track draws its noise from its own sequence, so editing one
        // track leaves the sound of the others as it was.
        seed = song.seed ^ (static_cast<uint32_t>(track + 1) * 0x9E3779B9u);
    }

    /// Renders one note into the buses.
    void MixNote() {
        // Each call does one note or one move to the next track or stage, which keeps a step
        // short.
        if (track >= song.tracks.size()) {
            stage = Stage::Room;
            cursor = 0;
            return;
        }
        const SynthTrack& t = song.tracks[track];
        if (noteIndex >= t.notes.size()) {
            ++track;
            StartTrack();
            return;
        }
        const SynthNote& n = t.notes[noteIndex++];
        // Advanced before the range check, so a note that is skipped still uses up its seed and
        // the following notes keep theirs.
        seed = seed * 1103515245u + 12345u;
        const double framesPerBeat = FramesPerBeat(song);
        const long start = std::lround(n.start * framesPerBeat);
        // A note that starts outside the buses is dropped whole; this also keeps the pointer
        // offsets and the subtraction below in range.
        if (start < 0 || static_cast<size_t>(start) >= rendered) return;
        const SynthInstrument& inst = song.instruments[static_cast<size_t>(t.instrument)];
        const int held = std::max(1, static_cast<int>(std::lround(n.length * framesPerBeat)));
        synth::RenderNote(inst, n.pitch, held, static_cast<float>(song.sampleRate), seed, note);
        // Equal-power pan.
        const float angle = (std::clamp(inst.pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
        const float gain = inst.gain * t.volume * n.velocity;
        // The factor, the square root of 2, gives a centred note a gain of 1 per side (0.7071 *
        // 1.4142); hard left gives 1.414 and 0.
        const float gl = gain * std::cos(angle) * 1.41421356f, gr = gain * std::sin(angle) * 1.41421356f;
        // The sends leave out the pan, so both effects get a mono signal.
        const float ge = gain * inst.delaySend, gv = gain * inst.reverbSend;
        const size_t count = std::min(note.size(), rendered - static_cast<size_t>(start));
        float* l = left.data() + start;
        float* r = right.data() + start;
        float* e = echoSend.data() + start;
        float* v = roomSend.data() + start;
        for (size_t i = 0; i < count; ++i) {
            const float s = note[i];
            l[i] += s * gl;
            r[i] += s * gr;
            e[i] += s * ge;
            v[i] += s * gv;
        }
    }

    /// The room, added at its level (every note is in the mix by now).
    void RunRoom() {
        const size_t n = std::min(kMasterSlice, rendered - cursor);
        if (song.master.reverbLevel > 0)
            room->Process(roomSend.data() + cursor, left.data() + cursor, right.data() + cursor, n,
                          song.master.reverbLevel);
        // Moves on even when the reverb level is 0, otherwise the stage would never end.
        cursor += n;
        if (cursor == rendered) {
            stage = Stage::Master;
            cursor = 0;
        }
    }

    /// The echo, then DC removal (about 20 Hz) and the master low-pass.
    void RunMaster() {
        const SynthMaster& m = song.master;
        // At 44100 Hz this is about 0.99715.
        const float dcPole = 1.0f - 2.0f * kPi * 20.0f / static_cast<float>(song.sampleRate);
        const bool useEcho = m.delayLevel > 0;
        const size_t end = std::min(rendered, cursor + kMasterSlice);
        for (size_t i = cursor; i < end; ++i) {
            float echoLeft = 0, echoRight = 0;
            if (useEcho) echo->Process(echoSend[i], echoLeft, echoRight);
            const float l = left[i] + echoLeft * m.delayLevel;
            const float r = right[i] + echoRight * m.delayLevel;
            // Subtracting the previous input cancels a constant offset, and the pole makes what is
            // left die away slowly. The previous input and output are members, so the filter
            // carries on across slices without a jump.
            dcOutLeft = l - dcInLeft + dcPole * dcOutLeft;
            dcInLeft = l;
            dcOutRight = r - dcInRight + dcPole * dcOutRight;
            dcInRight = r;
            left[i] = lowLeft.Process(dcOutLeft);
            right[i] = lowRight.Process(dcOutRight);
        }
        cursor = end;
        if (cursor == rendered) stage = Stage::Fold;
    }

    void Fold() {
        // The sends and effects are finished with, so their memory is released before the output
        // is allocated.
        echoSend = {};
        roomSend = {};
        echo.reset();
        room.reset();
        // Whatever is still sounding where the render stops fades in 20 ms.
        const size_t fade = static_cast<size_t>(0.02f * static_cast<float>(song.sampleRate));
        // Must come before folding: `rendered` is then the end of the tail, so with a tail longer
        // than the fade the loop's seam is not faded.
        FadeOut(left, rendered, fade);
        FadeOut(right, rendered, fade);
        if (song.loop) {
            FoldTail(left, frames);
            FoldTail(right, frames);
        }
        stage = Stage::Peak;
        cursor = 0;
    }

    void FindPeak() {
        const size_t end = std::min(frames, cursor + kOutputSlice);
        for (size_t i = cursor; i < end; ++i) {
            // Mono is mixed down in place, so the peak is that of the signal Quantise will write
            // from `left`.
            if (song.channels == 1) left[i] = 0.5f * (left[i] + right[i]);
            peak = std::max(peak, std::fabs(left[i]));
            if (song.channels == 2) peak = std::max(peak, std::fabs(right[i]));
        }
        cursor = end;
        // The scale depends on the loudest frame of the whole clip, so nothing can be converted
        // until all slices are measured.
        if (cursor < frames) return;
        // With a target of 0.5 and a measured peak of 2, the scale is 8191.75 and the loudest
        // sample becomes 16384. Silence gets 0 instead of a division by zero.
        scale = peak > 0 ? song.master.peak * 32767.0f / peak : 0.0f;
        out.assign(frames * static_cast<size_t>(song.channels), 0);
        stage = Stage::Quantise;
        cursor = 0;
    }

    void Quantise() {
        auto q = [this](float v) {
            // With this limit the half added for rounding still fits: 32767.5 is cut to 32767.
            const float x = std::clamp(v * scale, -32767.0f, 32767.0f);
            return static_cast<int16_t>(x < 0 ? x - 0.5f : x + 0.5f);  // rounded half away from zero
        };
        const size_t channels = static_cast<size_t>(song.channels);
        const size_t end = std::min(frames, cursor + kOutputSlice);
        for (size_t i = cursor; i < end; ++i) {
            // Stereo is interleaved: frame 10 fills slots 20 and 21.
            out[i * channels] = q(left[i]);
            if (channels == 2) out[i * 2 + 1] = q(right[i]);
        }
        cursor = end;
        if (cursor < frames) return;
        left = {};
        right = {};
        note = {};
        stage = Stage::Done;
    }

    void Step() {
        switch (stage) {
            case Stage::Start:
                return StartMix();
            case Stage::Notes:
                return MixNote();
            case Stage::Room:
                return RunRoom();
            case Stage::Master:
                return RunMaster();
            case Stage::Fold:
                return Fold();
            case Stage::Peak:
                return FindPeak();
            case Stage::Quantise:
                return Quantise();
            case Stage::Done:
                return;
        }
    }
};

SongRenderJob::SongRenderJob(SynthSong song) : _state(std::make_unique<State>(std::move(song))) {}
// Defined where State is complete, which deleting it through the unique_ptr requires.
SongRenderJob::~SongRenderJob() = default;

bool SongRenderJob::Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    // The cap keeps a huge `seconds` from overflowing the clock's integer ticks.
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(std::min(seconds, 1e6)));
    // Takes at least one step even for 0 seconds, so repeated calls always get on. The time is
    // checked only between steps, so a long one can overrun it.
    do {
        _state->Step();
    } while (_state->stage != State::Stage::Done && Clock::now() < until);
    return _state->stage == State::Stage::Done;
}

// Call once Run has returned true; before that the buffer is empty or only partly filled. The
// samples are moved out, so a second call returns none.
std::vector<int16_t> SongRenderJob::TakeSamples() { return std::move(_state->out); }

std::vector<int16_t> RenderSong(const SynthSong& song) {
    SongRenderJob job(song);
    while (!job.Run(1e6)) {
    }
    return job.TakeSamples();
}

}  // namespace pd
