// The haptics service: the eight types by number and name, None playing
// nothing, numbers outside the range refused once, the recorder's frames
// and log lines, and a backend installed in its place.

#include <gtest/gtest.h>

#include <vector>

#include "packages/haptics/HapticsService.h"
#include "packages/haptics/RecordingHapticsBackend.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Plays haptics through the static HapticsService and reads back what reached its backend: the
// built-in recorder, or one that a test installs. The service and its recorder outlive a single
// test, so SetUp empties the recorder and TearDown puts it back in place. Frame numbers and times
// come from the scene fixture, which the tests step by hand.
class HapticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { HapticsService::recorder().Clear(); }
    // The service keeps a pointer to an installed backend, and a test's backend may be a local
    // object, so the pointer must not remain for the next test.
    void TearDown() override { HapticsService::SetBackend(nullptr); }

    testing::SceneFixture f;
    // A reference to the recorder's own list, so the pulses played during a test show up here
    // without fetching it again.
    const std::vector<RecordingHapticsBackend::Pulse>& pulses = HapticsService::recorder().pulses();
};

// Pins the number and spelling of each type in both directions. Callers may pass plain numbers to
// Play, so reordering the enum would change what they play.
TEST_F(HapticsServiceTest, TheTypesByNumberAndName) {
    const char* names[] = {"Selection",   "Success",      "Warning",     "Failure",
                           "LightImpact", "MediumImpact", "HeavyImpact", "None"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(EnumName(static_cast<HapticType>(i)), names[i]);
        HapticType parsed{};
        // ASSERT, because parsed starts at 0, which is also Selection: without it, a failed parse
        // of the first name would still pass the comparison below.
        ASSERT_TRUE(EnumFromName(names[i], parsed)) << names[i];
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
}

TEST_F(HapticsServiceTest, EveryTypeButNoneIsRecordedWithItsFrameAndLogged) {
    f.StepFrames(3);
    // The last number, 7, is None and leaves no pulse, so the pulses at 0 to 6 line up with their
    // type numbers.
    for (int i = 0; i < 8; ++i) HapticsService::Play(i);
    f.StepFrames(1);
    HapticsService::Play(HapticType::HeavyImpact, true);
    HapticsService::Play(HapticType::None);

    ASSERT_EQ(pulses.size(), 8u) << "seven types by number, one by name; None twice plays nothing";
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<int>(pulses[static_cast<size_t>(i)].type), i);
        EXPECT_EQ(pulses[static_cast<size_t>(i)].frame, 3);
        // Playing by number without a second argument leaves the fallback flag false; the later
        // call by name passes true and is checked on pulse 7.
        EXPECT_FALSE(pulses[static_cast<size_t>(i)].vibrationFallback);
    }
    EXPECT_EQ(pulses[7].frame, 4);
    EXPECT_NEAR(pulses[7].time - pulses[0].time, 1.0f / 60, 1e-6) << "one frame later";
    EXPECT_TRUE(pulses[7].vibrationFallback);
    EXPECT_EQ(f.log().Count(LogLevel::Info, "Haptics: LightImpact (frame 3)"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Info, "Haptics: None"), 0);
}

// Five calls with four different numbers: 8 comes twice but is reported once, so 8, -1, 1000 and
// 12 give four warnings.
TEST_F(HapticsServiceTest, NumbersOutsideTheTypesPlayNothingAndWarnOnce) {
    for (int type : {8, -1, 8, 1000}) HapticsService::Play(type);
    // The overload that takes the enum checks its range too, since a cast can carry a number that
    // names no type.
    HapticsService::Play(static_cast<HapticType>(12));
    EXPECT_TRUE(pulses.empty());
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "Haptics: unknown haptic type 8 (0 to 7); nothing played"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "Haptics: unknown haptic type -1"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "Haptics: unknown haptic type 12"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning), 4);
}

// None is dropped by the service before it reaches a backend, so Motor needs no check of its own
// and sees Success alone.
TEST_F(HapticsServiceTest, AnInstalledBackendReceivesThePulses) {
    struct Motor : HapticsBackend {
        std::vector<HapticType> played;
        void Play(HapticType type, bool) override { played.push_back(type); }
    } motor;
    HapticsService::SetBackend(&motor);
    EXPECT_EQ(&HapticsService::backend(), &motor);
    HapticsService::Play(HapticType::Success);
    HapticsService::Play(HapticType::None);
    EXPECT_EQ(motor.played, std::vector<HapticType>{HapticType::Success});
    // An installed backend replaces the recorder; pulses don't go to both.
    EXPECT_TRUE(pulses.empty());

    HapticsService::SetBackend(nullptr);
    HapticsService::Play(HapticType::Warning);
    ASSERT_EQ(pulses.size(), 1u) << "back on the recorder";
}

// Uses a recorder of its own with logging off, and plays one pulse more than it keeps. The last
// one is a Failure among Selections, so finding it at the back shows that old pulses are dropped,
// not new ones.
TEST_F(HapticsServiceTest, TheRecorderKeepsTheNewestPulses) {
    RecordingHapticsBackend quiet(/*logPulses=*/false);
    for (size_t i = 0; i <= RecordingHapticsBackend::kKeptPulses; ++i)
        quiet.Play(i == RecordingHapticsBackend::kKeptPulses ? HapticType::Failure : HapticType::Selection, false);
    // An upper bound and not an exact size, so the recorder may drop several old pulses at a time.
    EXPECT_LE(quiet.pulses().size(), RecordingHapticsBackend::kKeptPulses);
    EXPECT_EQ(quiet.pulses().back().type, HapticType::Failure);
    EXPECT_EQ(f.log().Count(LogLevel::Info), 0);
}

}  // namespace
}  // namespace pd
