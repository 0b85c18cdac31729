// The OpenAL output on OpenAL Soft's null driver (a real device that plays
// into nothing, as on a machine without a sound card): the factory, voices
// that follow the device clock, deferred clips rendered in the background,
// clips it cannot play, pausing and resuming everything, and handing voices
// back when it goes away.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/openal/OpenAlAudioOutput.h"
#include "tests/engine/audio/OpenAlTestSupport.h"

namespace pd {
namespace {

// Runs AudioSource on a real OpenAL device whose driver discards the sound, so voices advance by
// the device's clock instead of by stepped frames. SetUp creates the output and hands it to the
// mixer, and TearDown takes it away again before it is destroyed. Tests that wait for the device
// use StepRealTime, which lets real time pass along with game time. Plain StepSeconds is used
// where a voice is expected to follow game time alone: a clip the device cannot play, or voices
// handed back to the null output.
class OpenAlAudioOutputTest : public ::testing::Test {
protected:
    // Chooses the driver once, before the first test of the fixture opens a device.
    static void SetUpTestSuite() { testing::UseOpenAlDriver("null"); }

    void SetUp() override {
        output = OpenAlAudioOutput::Create();
        // A skip here leaves output null, and TearDown still runs, so it has to cope with that.
        if (!output) GTEST_SKIP() << "OpenAL opened no device on its null driver (not OpenAL Soft?)";
        AudioMixer::SetOutput(output.get());
    }
    void TearDown() override {
        // The mixer must stop using the output before the next line destroys it.
        AudioMixer::SetOutput(nullptr);
        output.reset();
    }

    testing::SceneFixture f;
    AudioSource& src = f.scene().CreateObject("SFX").AddComponent<AudioSource>();
    std::unique_ptr<OpenAlAudioOutput> output;
};

// Does not use the fixture, so it selects the driver itself and no output is installed in the
// mixer.
TEST(OpenAlAudioOutputFactoryTest, AMissingDeviceGivesNothingAndOneWarning) {
    testing::UseOpenAlDriver("null");
    CaptureLogSink log;
    ScopedLogSink scoped(log);
    EXPECT_EQ(OpenAlAudioOutput::Create("No Such Sound Card"), nullptr);
    // Stops the test if nothing was logged, before entries[0] is read.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, LogLevel::Warning);
    EXPECT_EQ(log.entries[0].message,
              "Audio: no OpenAL device (\"No Such Sound Card\" did not open); the game runs without sound");
}

TEST_F(OpenAlAudioOutputTest, VoicesFollowTheDeviceClockEndAndLoop) {
    EXPECT_FALSE(output->deviceName().empty());
    src.clip = testing::SineClip("Loop", 440, 0.2f);
    src.loop = true;
    src.Play();
    src.PlayOneShot(testing::SineClip("Tap", 660, 0.15f));
    src.PlayOneShot(testing::SineClip("Tap2", 880, 0.15f));
    EXPECT_EQ(src.playingOneShotCount(), 2);

    // Half a second is longer than both 0.15-second taps and takes the 0.2-second loop past its
    // end twice, so a position below 0.2 shows that it wrapped.
    testing::StepRealTime(f, 0.5f);
    EXPECT_EQ(src.playingOneShotCount(), 0) << "one-shots end by the device clock";
    EXPECT_TRUE(src.isPlaying()) << "the looping clip wraps";
    EXPECT_LT(src.time(), 0.2f);

    src.mute = true;
    testing::StepRealTime(f, 0.1f);
    EXPECT_TRUE(src.isPlaying()) << "muted voices play on";
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(AudioMixer::voices().empty());
}

TEST_F(OpenAlAudioOutputTest, APauseHoldsEverySoundWhereItIsUntilTheResume) {
    src.clip = testing::SineClip("Theme", 440, 2);
    src.Play();
    src.PlayOneShot(testing::SineClip("Tap", 660, 0.15f));
    testing::StepRealTime(f, 0.1f);
    output->SetPaused(true);
    EXPECT_TRUE(output->paused());
    const float held = src.time();
    // The tap has about 0.05 seconds left when the pause begins, so 0.3 seconds of running frames
    // would end it if the device were still playing.
    testing::StepRealTime(f, 0.3f);  // frames go on; the device does not
    EXPECT_NEAR(src.time(), held, 0.03f);
    EXPECT_EQ(src.playingOneShotCount(), 1) << "the tap waits with the rest";
    output->SetPaused(false);
    testing::StepRealTime(f, 0.3f);
    // Expects only 0.2 of the 0.3 seconds, which leaves room for the device starting late or
    // reporting its position in steps.
    EXPECT_GT(src.time(), held + 0.2f);
    EXPECT_EQ(src.playingOneShotCount(), 0);
}

TEST_F(OpenAlAudioOutputTest, ALongDeferredClipRendersInTheBackgroundWhileItsVoiceWaits) {
    // Atomic because the render function runs on another thread while the test goes on.
    std::atomic<int> renders{0};
    auto slow = AudioClip::Deferred("Theme", 44100, 1, 44100 * 2, [&renders] {
        ++renders;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return std::vector<int16_t>(44100 * 2, 1000);
    });
    src.clip = slow;
    src.Play();
    EXPECT_EQ(output->waitingVoiceCount(), 1) << "Play does not wait for the render";
    EXPECT_TRUE(src.isPlaying());

    // Waits at most 120 frames, about 2 seconds, for a render that takes at least 150
    // milliseconds, and stops as soon as the voice no longer waits.
    for (int i = 0; i < 120 && output->waitingVoiceCount() > 0; ++i) testing::StepRealTime(f, 1.0f / 60);
    ASSERT_EQ(output->waitingVoiceCount(), 0);
    EXPECT_TRUE(slow->isRendered());
    // Had the waiting time counted as playing, the position would be 0.15 seconds or more.
    EXPECT_LT(src.time(), 0.1f) << "the voice starts from its beginning once the clip is ready";
    EXPECT_EQ(renders.load(), 1);

    // 4410 samples at 44100 a second last 0.1 seconds, against 2 seconds for the clip above.
    auto shortClip = AudioClip::Deferred("Tap", 44100, 1, 4410, [] { return std::vector<int16_t>(4410, 500); });
    src.PlayOneShot(shortClip);
    EXPECT_TRUE(shortClip->isRendered()) << "a short clip renders at once, so a tap is not late";
    EXPECT_EQ(output->waitingVoiceCount(), 0);
}

TEST_F(OpenAlAudioOutputTest, AClipItCannotPlayIsKeptByGameTimeWithOneWarning) {
    // 500 frames of three channels at 1000 a second last half a second, so both voices still play
    // at 0.45 and are over at 0.55.
    auto surround = std::make_shared<AudioClip>("Surround", 1000, 3, std::vector<int16_t>(3 * 500, 0));
    src.PlayOneShot(surround);
    src.PlayOneShot(surround);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "Audio: clip \"Surround\" plays silently: 3 channels"), 1);
    EXPECT_EQ(src.playingOneShotCount(), 2);
    f.StepSeconds(0.45f);
    EXPECT_EQ(src.playingOneShotCount(), 2);
    f.StepSeconds(0.1f);
    EXPECT_EQ(src.playingOneShotCount(), 0) << "a silent voice ends by game time";
}

TEST_F(OpenAlAudioOutputTest, DestroyingTheOutputHandsItsVoicesToTheNullOutput) {
    NullAudioOutput::ClearHistory();
    src.clip = testing::SineClip("Theme", 440, 1);
    src.loop = true;
    src.Play();
    // Destroys the output while a voice is sounding and without detaching it first, so the
    // handover has to come from the output's own destruction. TearDown's later reset then finds
    // nothing left to destroy.
    output.reset();
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(&AudioMixer::output()), nullptr);
    ASSERT_EQ(NullAudioOutput::History().size(), 1u);
    EXPECT_EQ(NullAudioOutput::History()[0].clipName, "Theme");
    f.StepSeconds(2);
    EXPECT_TRUE(src.isPlaying());
}

}  // namespace
}  // namespace pd
