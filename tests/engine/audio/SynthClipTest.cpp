// Synthesised clips: a deferred clip knows its length before anything is
// rendered and renders once, whoever asks first; the renderer's lengths,
// its peak scaling, and the fold that makes a loop seamless.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SongRenderer.h"
#include "engine/audio/synth/SynthClip.h"

namespace pd {
namespace {

/// One instrument, one sine layer; notes as given.
SynthSong ToneSong(std::vector<SynthNote> notes, float release) {
    // The song has one instrument with one layer and one track, at 120 beats per minute, so a beat
    // lasts 0.5 s, or 22050 frames at 44100 Hz.
    SynthSong s;
    s.name = "tone";
    s.tempo = 120;
    SynthInstrument inst;
    SynthLayer layer;
    layer.wave = SynthWave::Sine;
    layer.envelope = {0.01f, 0.1f, 0.8f, release};
    inst.layers.push_back(layer);
    s.instruments.push_back(inst);
    SynthTrack track;
    track.notes = std::move(notes);
    // The track ends where its last-ending note ends: notes at 0 and 1, one beat each, give 2
    // beats. The loop reads track.notes because the parameter was moved from just above.
    for (const SynthNote& n : track.notes) track.beats = std::max(track.beats, n.start + n.length);
    // Taken before the track itself is moved into the song.
    s.beats = track.beats;
    s.tracks.push_back(std::move(track));
    // Echo and reverb are off here, so a test that wants them has to set the levels itself.
    s.master.delayLevel = 0;
    s.master.reverbLevel = 0;
    return s;
}

// Largest jump between neighbouring frames of the same channel in [from, to). Samples are
// interleaved, so frame i of channel c is at i * channels + c. A range with fewer than two frames
// gives 0.
int MaxStep(const std::vector<int16_t>& pcm, int channels, size_t from, size_t to) {
    int step = 0;
    for (size_t i = from + 1; i < to; ++i)
        for (int c = 0; c < channels; ++c)
            step = std::max(step, std::abs(pcm[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] -
                                           pcm[(i - 1) * static_cast<size_t>(channels) + static_cast<size_t>(c)]));
    return step;
}

// The clip promises 1500 frames at 1000 Hz, which is 1.5 s, and with two channels the renderer
// owes 3000 samples. The length checks must come before the first samples() call, because that
// call renders.
TEST(SynthClipTest, ADeferredClipKnowsItsLengthAndRendersOnceForEveryThread) {
    // Atomic because either thread may be the one that runs the renderer. Its 20 ms sleep makes it
    // likely that the second thread asks while the first is still rendering.
    std::atomic<int> renders{0};
    auto clip = AudioClip::Deferred("Theme", 1000, 2, 1500, [&renders] {
        ++renders;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<int16_t>(3000, 7);
    });
    EXPECT_EQ(clip->frameCount(), 1500);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_FALSE(clip->isRendered());
    EXPECT_EQ(renders.load(), 0) << "nothing is rendered before somebody asks";

    // Each thread writes its own element, and join() comes before both are read. Comparing
    // addresses shows that both callers got the same buffer, not two equal copies.
    const std::vector<int16_t>* seen[2] = {};
    std::thread other([&] { seen[0] = &clip->samples(); });
    seen[1] = &clip->samples();
    other.join();
    EXPECT_EQ(renders.load(), 1);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(clip->isRendered());
    EXPECT_EQ(clip->samples().size(), 3000u);

    // The renderer returns 4 samples where 10 were promised, and the remaining six are filled with
    // zeros.
    auto shortRender = AudioClip::Deferred("Short", 1000, 1, 10, [] { return std::vector<int16_t>(4, 1); });
    EXPECT_EQ(shortRender->samples().size(), 10u) << "the promised length holds whatever the renderer made";
    EXPECT_EQ(shortRender->samples()[9], 0);
}

// One second is 44100 frames and the 0.25 s tail adds 11025, so the one-shot has 55125. The loop
// drops the tail from its length although song.tail is still set.
TEST(SynthClipTest, LengthsChannelsAndPeak) {
    SynthSong song = ToneSong({{0, 1, 69, 1}, {1, 1, 72, 0.5f}}, 0.2f);  // two beats at 120 bpm: 1 s
    song.tail = 0.25f;
    EXPECT_EQ(SongFrameCount(song), 44100 + 11025) << "a one-shot lasts its beats and its tail";
    song.loop = true;
    EXPECT_EQ(SongFrameCount(song), 44100) << "a loop lasts exactly its beats";
    song.loop = false;

    const std::vector<int16_t> stereo = RenderSong(song);
    ASSERT_EQ(stereo.size(), 2u * (44100 + 11025));
    int peak = 0;
    for (int16_t s : stereo) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // ToneSong leaves master.peak alone, so this also pins its default: 0.8 * 32767 is about
    // 26214.
    EXPECT_NEAR(peak, 0.8 * 32767, 2) << "scaled to the song's peak";
    EXPECT_EQ(stereo, RenderSong(song)) << "rendering is reproducible";

    song.channels = 1;
    song.master.peak = 0.5f;
    const std::vector<int16_t> mono = RenderSong(song);
    ASSERT_EQ(mono.size(), size_t{44100 + 11025});
    peak = 0;
    for (int16_t s : mono) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_NEAR(peak, 0.5 * 32767, 2);
    EXPECT_EQ(mono.back(), 0) << "the end fades out";
}

TEST(SynthClipTest, ALoopFoldsItsTailOntoItsStartSoTheSeamIsSmooth) {
    // A note that rings past the end of a two-beat loop, with an echo.
    SynthSong song = ToneSong({{0, 0.5, 69, 0.6f}, {1.5, 0.5, 76, 1}}, 0.8f);
    // The second note ends exactly at beat 2, the loop's end, so its 0.8 release and the echoes
    // half a beat apart have nowhere to go but the start.
    song.loop = true;
    song.tail = 2;
    song.master.delayLevel = 0.4f;
    song.master.delayBeats = 0.5f;
    song.tracks[0].beats = song.beats = 2;
    const std::vector<int16_t> pcm = RenderSong(song);
    const size_t frames = pcm.size() / 2;
    ASSERT_EQ(frames, 44100u);
    // The last note's release and echoes are heard at the start of the next pass.
    int startLevel = 0;
    for (size_t i = 0; i < 200; ++i) startLevel = std::max(startLevel, std::abs(static_cast<int>(pcm[i * 2])));
    EXPECT_GT(startLevel, 1000) << "the tail rings into the loop's start";
    const int inside = MaxStep(pcm, 2, 0, frames);
    // The seam is the step from the last frame back to frame 0, which MaxStep does not see, taken
    // for left and right separately.
    const int seam = std::max(std::abs(pcm[0] - pcm[(frames - 1) * 2]), std::abs(pcm[1] - pcm[(frames - 1) * 2 + 1]));
    EXPECT_LE(seam, inside);
    EXPECT_LT(seam, 1500) << "no click where the loop wraps";
}

TEST(SynthClipTest, RenderingInSlicesGivesTheSameSamples) {
    SynthSong song = ToneSong({{0, 1, 60, 1}, {0, 1, 64, 1}, {1, 2, 67, 0.8f}, {3, 1, 72, 0.6f}}, 0.3f);
    song.loop = true;
    song.tail = 1;
    song.master.reverbLevel = 0.3f;
    song.master.delayLevel = 0.3f;
    SongRenderJob job(song);
    // Starts at 1 because the call that returns true and ends the loop is not counted in its body.
    int slices = 1;
    while (!job.Run(0)) ++slices;
    EXPECT_GT(slices, 20) << "a zero budget still advances one slice at a time";
    EXPECT_EQ(job.TakeSamples(), RenderSong(song));

    auto clip = MakeSynthClip(song);
    // A first small slice leaves the clip unfinished. The loop below then carries on from there,
    // and the result must still equal a render in one go.
    EXPECT_FALSE(clip->RenderFor(0));
    EXPECT_FALSE(clip->isRendered());
    while (!clip->RenderFor(0.0005)) {
    }
    EXPECT_TRUE(clip->isRendered());
    EXPECT_EQ(clip->samples(), RenderSong(song));
}

TEST(SynthClipTest, LoadSynthClipReadsTheFileWithoutRendering) {
    const std::string path = ::testing::TempDir() + "pd_beep.json";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded. G5 takes the length of C5, so the song lasts 2 beats, 1 s, plus the 0.5 s
    // tail: 1.5 s or 66150 frames.
    std::ofstream(path) << R"({"tempo": 120, "tail": 0.5,
        "instruments": {"beep": {"layers": [{"wave": "triangle"}]}},
        "patterns": {"a": {"notes": "C5:1 G5"}},
        "tracks": [{"instrument": "beep", "sequence": ["a"]}]})";
    std::string error;
    auto clip = LoadSynthClip(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "pd_beep");
    EXPECT_FALSE(clip->isRendered());
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->samples().size(), size_t{2 * 66150});

    std::ofstream(path) << R"({"tempo": 1, "instruments": {}, "tracks": []})";
    EXPECT_EQ(LoadSynthClip(path, &error), nullptr);
    // The problems are joined with "; " in a fixed order, each with the path in front, so one load
    // reports them all.
    EXPECT_EQ(error, path + ": tempo: must be from 30 to 300, got 1; " + path +
                         ": instruments: expected an object of named instruments, got an empty object; " + path +
                         ": patterns: missing; " + path + ": tracks: is empty (a clip without tracks is silent)");
    EXPECT_EQ(LoadSynthClip("/nonexistent/x.json", &error), nullptr);
    EXPECT_EQ(error.rfind("/nonexistent/x.json: cannot open", 0), 0u) << error;
}

}  // namespace
}  // namespace pd
