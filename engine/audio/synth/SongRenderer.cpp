#include "engine/audio/synth/SongRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/NoteRenderer.h"
#include "engine/audio/synth/PingPongDelay.h"
#include "engine/audio/synth/RoomReverb.h"
#include "engine/audio/synth/StateVariableFilter.h"

namespace pd {

namespace {

constexpr float kPi = 3.14159265f;

double FramesPerBeat(const SynthSong& song) { return song.secondsPerBeat() * song.sampleRate; }

int TailFrames(const SynthSong& song) { return static_cast<int>(std::lround(song.tail * song.sampleRate)); }

int LoopFrames(const SynthSong& song) { return static_cast<int>(std::lround(song.beats * FramesPerBeat(song))); }

/// Mix buses, one value per frame.
struct Buses {
    std::vector<float> left, right, echoSend, roomSend;
    explicit Buses(size_t n) : left(n, 0.0f), right(n, 0.0f), echoSend(n, 0.0f), roomSend(n, 0.0f) {}
};

void MixNotes(const SynthSong& song, Buses& buses) {
    const double framesPerBeat = FramesPerBeat(song);
    const float rate = static_cast<float>(song.sampleRate);
    const size_t size = buses.left.size();
    std::vector<float> note;
    uint32_t seed = song.seed;
    for (const SynthTrack& track : song.tracks) {
        const SynthInstrument& inst = song.instruments[static_cast<size_t>(track.instrument)];
        // Equal-power pan.
        const float angle = (std::clamp(inst.pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
        const float panLeft = std::cos(angle) * 1.41421356f, panRight = std::sin(angle) * 1.41421356f;
        for (const SynthNote& n : track.notes) {
            seed = seed * 1103515245u + 12345u;
            const long start = std::lround(n.start * framesPerBeat);
            if (start < 0 || static_cast<size_t>(start) >= size) continue;
            const int held = std::max(1, static_cast<int>(std::lround(n.length * framesPerBeat)));
            synth::RenderNote(inst, n.pitch, held, rate, seed, note);
            const float gain = inst.gain * track.volume * n.velocity;
            const size_t count = std::min(note.size(), size - static_cast<size_t>(start));
            float* left = buses.left.data() + start;
            float* right = buses.right.data() + start;
            float* echo = buses.echoSend.data() + start;
            float* room = buses.roomSend.data() + start;
            const float gl = gain * panLeft, gr = gain * panRight;
            const float ge = gain * inst.delaySend, gv = gain * inst.reverbSend;
            for (size_t i = 0; i < count; ++i) {
                const float s = note[i];
                left[i] += s * gl;
                right[i] += s * gr;
                echo[i] += s * ge;
                room[i] += s * gv;
            }
        }
    }
}

/// Adds the room and the echo to the dry mix (every note is in it by now),
/// then removes DC and applies the master low-pass, in place in buses.left
/// and buses.right.
void RunMaster(const SynthSong& song, Buses& buses) {
    const SynthMaster& m = song.master;
    const float rate = static_cast<float>(song.sampleRate);
    synth::PingPongDelay echo(static_cast<int>(std::lround(m.delayBeats * FramesPerBeat(song))), m.delayFeedback,
                              m.delayDamping, rate);
    synth::RoomReverb room(m.reverbSize, m.reverbDamping, rate);
    synth::StateVariableFilter lowLeft, lowRight;
    lowLeft.SetPlain(SynthFilterType::LowPass, m.lowPass, rate);
    lowRight.SetPlain(SynthFilterType::LowPass, m.lowPass, rate);
    // One-pole DC blocker at about 20 Hz.
    const float dcPole = 1.0f - 2.0f * kPi * 20.0f / rate;
    float dcInLeft = 0, dcOutLeft = 0, dcInRight = 0, dcOutRight = 0;
    const size_t n = buses.left.size();
    if (m.reverbLevel > 0) room.Process(buses.roomSend.data(), buses.left.data(), buses.right.data(), n, m.reverbLevel);
    const bool useEcho = m.delayLevel > 0;
    for (size_t i = 0; i < n; ++i) {
        float echoLeft = 0, echoRight = 0;
        if (useEcho) echo.Process(buses.echoSend[i], echoLeft, echoRight);
        const float left = buses.left[i] + echoLeft * m.delayLevel;
        const float right = buses.right[i] + echoRight * m.delayLevel;
        dcOutLeft = left - dcInLeft + dcPole * dcOutLeft;
        dcInLeft = left;
        dcOutRight = right - dcInRight + dcPole * dcOutRight;
        dcInRight = right;
        buses.left[i] = lowLeft.Process(dcOutLeft);
        buses.right[i] = lowRight.Process(dcOutRight);
    }
}

void FadeOut(std::vector<float>& v, size_t end, size_t length) {
    length = std::min(length, end);
    for (size_t k = 0; k < length; ++k) {
        const float g = static_cast<float>(k) / static_cast<float>(length);  // 0 at the very end
        v[end - 1 - k] *= g;
    }
}

/// Adds everything past `loop` frames back onto the start, as the next
/// pass through the loop would hear it.
void FoldTail(std::vector<float>& v, size_t loop) {
    for (size_t i = loop; i < v.size(); ++i) v[(i - loop) % loop] += v[i];
    v.resize(loop);
}

}  // namespace

int SongFrameCount(const SynthSong& song) {
    if (song.loop) return std::max(1, LoopFrames(song));
    return std::max(1, static_cast<int>(std::lround(song.beats * FramesPerBeat(song) + song.tail * song.sampleRate)));
}

std::vector<int16_t> RenderSong(const SynthSong& song) {
    const size_t frames = static_cast<size_t>(SongFrameCount(song));
    const size_t rendered = song.loop ? frames + static_cast<size_t>(TailFrames(song)) : frames;
    Buses buses(rendered);
    MixNotes(song, buses);
    RunMaster(song, buses);
    buses.echoSend = {};
    buses.roomSend = {};

    // Whatever is still sounding where the render stops fades in 20 ms.
    const size_t fade = static_cast<size_t>(0.02f * song.sampleRate);
    FadeOut(buses.left, rendered, fade);
    FadeOut(buses.right, rendered, fade);
    if (song.loop) {
        FoldTail(buses.left, frames);
        FoldTail(buses.right, frames);
    }

    float peak = 0;
    for (size_t i = 0; i < frames; ++i) {
        if (song.channels == 1) buses.left[i] = 0.5f * (buses.left[i] + buses.right[i]);
        peak = std::max(peak, std::fabs(buses.left[i]));
        if (song.channels == 2) peak = std::max(peak, std::fabs(buses.right[i]));
    }
    const float scale = peak > 0 ? song.master.peak * 32767.0f / peak : 0.0f;
    auto quantise = [scale](float v) {
        const float x = std::clamp(v * scale, -32767.0f, 32767.0f);
        return static_cast<int16_t>(x < 0 ? x - 0.5f : x + 0.5f);  // rounded half away from zero
    };
    const size_t channels = static_cast<size_t>(song.channels);
    std::vector<int16_t> out(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        out[i * channels] = quantise(buses.left[i]);
        if (channels == 2) out[i * 2 + 1] = quantise(buses.right[i]);
    }
    return out;
}

}  // namespace pd
