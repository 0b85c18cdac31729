// What the OpenAL output really mixes, recorded by OpenAL Soft's wave-file
// driver: two one-shots started 0.2 s apart sound together, a one-shot at
// half volume is half as loud, a muted source is not heard, and a looping
// clip keeps sounding until it is stopped. Its own executable: the driver
// is chosen once per process, before OpenAL reads its configuration.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/openal/OpenAlAudioOutput.h"
#include "tests/engine/audio/OpenAlTestSupport.h"

namespace pd {
namespace {

/// Amplitude of the `hz` component of the left channel over `seconds`
/// from `start` (Goertzel), relative to full scale.
double ToneLevel(const AudioClip& rec, double start, double seconds, double hz) {
    const int rate = rec.sampleRate, ch = rec.channels;
    const long first = std::lround(start * rate), count = std::lround(seconds * rate);
    const double w = 2.0 * 3.14159265358979 * hz / rate;
    double s1 = 0, s2 = 0;
    for (long i = 0; i < count; ++i) {
        const long frame = first + i;
        const double x =
            frame >= 0 && frame < rec.frameCount() ? rec.samples()[static_cast<size_t>(frame * ch)] / 32768.0 : 0.0;
        const double s0 = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(count);
}

/// Seconds into the recording of the first sample above `threshold`.
double Onset(const AudioClip& rec, int threshold) {
    for (int i = 0; i < rec.frameCount(); ++i)
        if (std::abs(rec.samples()[static_cast<size_t>(i * rec.channels)]) > threshold)
            return static_cast<double>(i) / rec.sampleRate;
    return -1;
}

TEST(OpenAlWaveRecordingTest, OneShotsOverlapAtTheirVolumesAndMutedOrStoppedVoicesAreSilent) {
    const std::string wav = ::testing::TempDir() + "pd_openal_mix_" + std::to_string(::getpid()) + ".wav";
    std::remove(wav.c_str());
    testing::UseOpenAlDriver("wave",
                             "sample-type = int16\nchannels = stereo\nfrequency = 44100\n[wave]\nfile = " + wav + "\n");
    {
        testing::SceneFixture f;
        auto output = OpenAlAudioOutput::Create();
        if (!output) GTEST_SKIP() << "OpenAL opened no device on its wave driver (not OpenAL Soft?)";
        AudioMixer::SetOutput(output.get());
        AudioSource& sfx = f.scene().CreateObject("SFX").AddComponent<AudioSource>();
        AudioSource& muted = f.scene().CreateObject("Muted").AddComponent<AudioSource>();
        AudioSource& music = f.scene().CreateObject("Music").AddComponent<AudioSource>();
        muted.mute = true;
        music.clip = testing::SineClip("Loop", 1500, 0.1f);
        music.loop = true;

        // t = 0: A (440 Hz, 0.6 s) and a muted 880 Hz; t = 0.2: B (660 Hz,
        // 0.6 s) at half volume; t = 0.9: the loop starts; t = 1.4: it stops.
        sfx.PlayOneShot(testing::SineClip("A", 440, 0.6f));
        muted.PlayOneShot(testing::SineClip("Muted", 880, 0.6f));
        testing::StepRealTime(f, 0.2f);
        sfx.PlayOneShot(testing::SineClip("B", 660, 0.6f), 0.5f);
        testing::StepRealTime(f, 0.7f);
        music.Play();
        testing::StepRealTime(f, 0.5f);
        music.Stop();
        testing::StepRealTime(f, 0.3f);
        AudioMixer::SetOutput(nullptr);
    }  // closing the device completes the file

    std::string error;
    auto rec = AudioClip::LoadWav(wav, &error);
    std::remove(wav.c_str());
    ASSERT_TRUE(rec) << error;
    const double t0 = Onset(*rec, 300);  // where A begins, after the device's latency
    ASSERT_GE(t0, 0) << "the recording is silent";
    const double window = 0.08;
    auto level = [&](double at, double hz) { return ToneLevel(*rec, at, window, hz); };
    // Levels relative to A alone: the device pans mono sources with its own gains.
    const double a = level(t0 + 0.05, 440);
    ASSERT_GT(a, 0.1) << "A is heard";
    EXPECT_LT(level(t0 + 0.05, 660), 0.05 * a);
    // B starts when the frame loop got there (about 0.2 s later): find it.
    double tB = -1;
    for (double at = t0; at < t0 + 1 && tB < 0; at += 0.005)
        if (ToneLevel(*rec, at, 0.01, 660) > 0.2 * a) tB = at;
    ASSERT_GT(tB, t0 + 0.1) << "B is heard, after A";
    ASSERT_LT(tB, t0 + 0.4) << "B started late; the machine was too busy for this timing";

    EXPECT_NEAR(level(tB + 0.05, 440), a, 0.15 * a) << "A goes on while B plays";
    EXPECT_NEAR(level(tB + 0.05, 660), 0.5 * a, 0.1 * a) << "B at half volume, at the same time";
    EXPECT_LT(level(t0 + 0.65, 440), 0.05 * a) << "A has ended";
    EXPECT_NEAR(level(tB + 0.45, 660), 0.5 * a, 0.1 * a) << "B plays on to its end";
    for (double at : {t0 + 0.05, tB + 0.05, tB + 0.45})
        EXPECT_LT(level(at, 880), 0.02 * a) << "the muted source at " << at - t0 << " s";
    EXPECT_NEAR(level(t0 + 1.1, 1500), a, 0.2 * a) << "the loop sounds past its 0.1 s clip";
    EXPECT_NEAR(level(t0 + 1.25, 1500), a, 0.2 * a);
    EXPECT_LT(level(t0 + 1.55, 1500), 0.05 * a) << "stopped";
}

}  // namespace
}  // namespace pd
