// The content generator's sound dump: every clip file becomes a WAV file
// of the clip's length; a bad file is reported and the others still written.

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/contentgen/SoundDump.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

TEST(SoundDumpTest, WritesEveryGoodClipAndReportsTheBadOnes) {
    testing::TempDir content;
    std::filesystem::create_directories(content.File("audio"));
    content.Write("audio/beep.json", R"({"tempo": 120, "tail": 0.25, "channels": 1,
        "instruments": {"beep": {"layers": [{"wave": "square"}]}},
        "patterns": {"a": {"notes": "A4:1"}},
        "tracks": [{"instrument": "beep", "sequence": ["a"]}]})");
    content.Write("audio/broken.json", R"({"tempo": "fast"})");
    content.Write("audio/notes.txt", "not a clip");
    const std::string out = content.File("wav");

    EXPECT_EQ(DumpSounds(content.path(), out), 3) << "a bad clip file is a content error";
    std::string error;
    auto beep = AudioClip::LoadWav(out + "/beep.wav", &error);
    ASSERT_TRUE(beep) << error;
    EXPECT_EQ(beep->channels, 1);
    EXPECT_EQ(beep->frameCount(), 44100 * 3 / 4) << "one beat at 120 bpm and a quarter-second tail";
    EXPECT_FALSE(std::filesystem::exists(out + "/broken.wav"));
    EXPECT_FALSE(std::filesystem::exists(out + "/notes.wav"));

    EXPECT_EQ(DumpSounds(content.File("nowhere"), out), 3) << "no audio folder";
}

}  // namespace
}  // namespace pd
