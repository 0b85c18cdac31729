// The paintduel binary run as a tool would run it: exit codes, messages on
// stderr, and the trace file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"
#include "tests/engine/render/PngChunks.h"

namespace {

using pd::e2e::RunPaintDuel;
using pd::e2e::RunResult;
using CommandLineRunTest = pd::e2e::TempDirTest;

// The preferences path lies in the test's temporary folder, so the run starts with no stored
// values and leaves none behind.
TEST_F(CommandLineRunTest, ShortHeadlessRunExitsZero) {
    const RunResult r = RunPaintDuel({"--headless", "--frames", "5", "--prefs", File("prefs.json"), "--seed", "1"});
    // Stdout and stderr are captured together, so streaming the output into a failed check shows
    // the game's own message.
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Exit code 2 stands for a command line or script that cannot be used; a content error gives 3
// instead, so a calling tool can tell them apart by the code alone.
TEST_F(CommandLineRunTest, BadFlagsExitTwoWithTheFlagNamed) {
    RunResult r = RunPaintDuel({"--headless", "--bogus"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("unknown flag \"--bogus\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage: paintduel"), std::string::npos) << r.output;

    // The value begins with a dash like a flag does, yet it must be taken as the number for
    // --frames: the expected message is about its sign, not about an unknown flag.
    r = RunPaintDuel({"--headless", "--frames", "-3"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames: must not be negative"), std::string::npos) << r.output;
}

TEST_F(CommandLineRunTest, MalformedScriptExitsTwoNamingTheLineBeforeAnythingRuns) {
    const std::string script = Write("bad.txt", "# setup\nframes 2\ndrag 1 2 3\n");
    const RunResult r =
        RunPaintDuel({"--headless", "--script", script, "--prefs", File("prefs.json"), "--trace", File("trace.jsonl")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(script + ":3: drag needs 5 numbers, got 3"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(File("trace.jsonl")));
    EXPECT_FALSE(std::filesystem::exists(File("prefs.json")));
}

TEST_F(CommandLineRunTest, ScriptPrefsReachThePreferencesFile) {
    const std::string script =
        Write("prefs.txt", "frames 2\npref int e2eNumber 3\npref string e2eName \"A B\"\nquit\n");
    const RunResult r = RunPaintDuel({"--headless", "--script", script, "--prefs", File("prefs.json"), "--seed", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(File("prefs.json"));
    // With false as the last argument a missing or malformed file yields a discarded value instead
    // of an exception, which the next check turns into an ordinary test failure.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    // Each stored value is an object with its type as the one key, so the number 3 is expected as
    // {"int": 3} and not as a bare 3.
    EXPECT_EQ(json["values"]["e2eNumber"], (nlohmann::json{{"int", 3}}));
    EXPECT_EQ(json["values"]["e2eName"], (nlohmann::json{{"string", "A B"}}));
}

TEST_F(CommandLineRunTest, ABrokenOrMisSizedOpponentPaintingIsAContentErrorAtStart) {
    namespace fs = std::filesystem;
    const fs::path content = File("content");
    // The damage is done to a full copy, which leaves the shared content intact and makes the two
    // paintings the only difference from it.
    fs::copy(std::getenv("PD_CONTENT_DIR"), content, fs::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the game is started to read it.
    auto write = [](const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // The first painting of the apple with a damaged header checksum; the
    // banana's second replaced by a well-formed 4 x 4 file (only its header
    // is read at start).
    std::ifstream in(content / "paintings/apple_1.png", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    std::vector<uint8_t> damaged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(damaged.size(), 40u);
    // The PNG signature takes 8 bytes, the chunk's length and type 4 each and IHDR's data 13, so
    // the checksum fills bytes 29 to 32. Flipping one bit of byte 30 is sure to make it wrong and
    // leaves the header's fields as they were.
    damaged[30] ^= 0x40;  // inside IHDR's CRC
    write(content / "paintings/apple_1.png", damaged);
    write(content / "paintings/banana_2.png",
          pd::testing::BuildPng({pd::testing::Ihdr(4, 4), {"IDAT", {0}}, {"IEND", {}}}));

    const RunResult r = RunPaintDuel(
        {"--headless", "--frames", "1", "--content", content.string(), "--prefs", File("prefs.json"), "--seed", "1"});
    // One run must report both paintings, so loading may not stop at the first bad one.
    EXPECT_EQ(r.exitCode, 3) << r.output;
    const std::string apple = (content / "config/ItemApple.json").string();
    const std::string banana = (content / "config/ItemBanana.json").string();
    EXPECT_NE(r.output.find(apple + ": enemyPaintings[0]: cannot load \"paintings/apple_1.png\": " +
                            (content / "paintings/apple_1.png").string() +
                            ": not a readable image (chunk 0 (IHDR) at byte 8: its CRC does not match)"),
              std::string::npos)
        << r.output;
    // Entries are counted from 0 while the file names count from 1, so banana_2 is entry 1.
    EXPECT_NE(r.output.find(banana + ": enemyPaintings: entry 1 (\"banana_2\") is 4 x 4 pixels; opponent paintings are "
                                     "512 x 512"),
              std::string::npos)
        << r.output;
}

TEST_F(CommandLineRunTest, TraceIsOneJsonObjectPerLine) {
    const RunResult r = RunPaintDuel(
        {"--headless", "--seconds", "2", "--seed", "7", "--prefs", File("prefs.json"), "--trace", File("trace.jsonl")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(File("trace.jsonl"));
    ASSERT_TRUE(in) << "no trace file";
    // The loop raises this after each line's checks, so messages inside the loop add 1 to give the
    // usual line number.
    int lines = 0;
    long lastFrame = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << "line " << lines + 1 << ": " << line;
        ASSERT_TRUE(json.is_object()) << line;
        ASSERT_TRUE(json["frame"].is_number_integer()) << line;
        EXPECT_TRUE(json["t"].is_number()) << line;
        EXPECT_TRUE(json["channel"].is_string()) << line;
        EXPECT_TRUE(json["args"].is_array()) << line;
        // Only channels raised per object carry this field, so its absence is valid.
        if (json.contains("object")) {
            EXPECT_TRUE(json["object"].is_string()) << line;
        }
        const long frame = json["frame"].get<long>();
        // Equal frames are allowed because several channels can be raised in one frame; only going
        // backwards is wrong.
        EXPECT_GE(frame, lastFrame) << "frames go back at line " << lines + 1;
        // Two seconds at 60 frames a second make 120 frames, the highest number a line may carry.
        EXPECT_LE(frame, 120) << line;
        lastFrame = frame;
    }
    // With no lines the loop has checked nothing, so the test is reported as skipped and not as
    // passed.
    if (lines == 0) GTEST_SKIP() << "the game raised no channel in 2 s; the line format is not exercised";
}

}  // namespace
