// Trace lines: the exact format, the per-object "object" key, the per-tick
// filter, and lines that parse as JSON.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/paintduel/TraceFileSink.h"
#include "engine/app/Engine.h"
#include "engine/core/Channel.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

// Compares trace output with exact lines, first from FormatLine alone and then from files written
// by a sink. For the files, channels are raised while ChannelTrace points at the sink, and an
// Engine supplies the frame number and time. The trace must be uninstalled before its sink is
// destroyed, and the file is read after that. The last tests cover a process that aborts and a
// path that cannot be written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TraceFileSinkTest, LineFormatWithAndWithoutOwnerObject) {
    Channel<int, bool> finished("StagesController.StageFinished");
    // The arguments arrive as finished JSON text and go in as they are. A whole number of seconds
    // keeps its decimal, and 0.05f below is written in its short form.
    EXPECT_EQ(TraceFileSink::FormatLine(120, 2.0f, finished, "[0,true]"),
              R"({"frame":120,"t":2.0,"channel":"StagesController.StageFinished","args":[0,true]})");

    GameObject window("MainMenuWindow");
    Channel<> opened("Window.Opened");
    // The object key comes from the owner; the channel above has none, so its line lacks the key.
    opened.SetOwnerObject(&window);
    EXPECT_EQ(TraceFileSink::FormatLine(3, 0.05f, opened, "[]"),
              R"({"frame":3,"t":0.05,"channel":"Window.Opened","object":"MainMenuWindow","args":[]})");
}

class TraceFileSinkFileTest : public ::testing::Test {
protected:
    // Runs after a test that stopped early as well, so no trace stays installed for the next one.
    void TearDown() override { ChannelTrace::Uninstall(); }

    /// Raises one normal and one per-tick channel in each of two frames.
    std::vector<std::string> Record(bool includePerTick) {
        // Each setting gets its own file, as one test records with both.
        const std::string path = _dir.File(includePerTick ? "all.jsonl" : "normal.jsonl");
        {
            Engine engine;
            TraceFileSink sink(path);
            EXPECT_TRUE(sink.ok()) << sink.error();
            ChannelTrace::Install(&sink, includePerTick);
            Channel<int, std::string> changed("Test.Changed");
            Channel<Vec2> drag("Test.OnDrag", ChannelKind::PerTick);
            // The quote in the name and the tab in the argument below must come out escaped for
            // the lines to be valid JSON.
            GameObject owner("Quote\"Name");
            changed.SetOwnerObject(&owner);
            for (int frame = 0; frame < 2; ++frame) {
                // Frame comes before the raises, so the first lines carry frame 1 and time 0.25,
                // not zeros.
                engine.Frame(0.25f);
                changed.Raise(frame, "a\tb");
                drag.Raise({1.5f, -2});
            }
            // Nothing reaches the file before a flush or the sink's end.
            EXPECT_EQ(testing::TempDir::Read(path), "");
            // The sink is a local that ends with this block, so the global pointer to it is
            // removed first.
            ChannelTrace::Uninstall();
        }
        return Lines(testing::TempDir::Read(path));
    }

    testing::TempDir _dir;
};

TEST_F(TraceFileSinkFileTest, PerTickChannelsOnlyWithTraceAll) {
    const std::vector<std::string> normal = Record(false);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0], R"({"frame":1,"t":0.25,"channel":"Test.Changed","object":"Quote\"Name","args":[0,"a\tb"]})");
    EXPECT_EQ(normal[1], R"({"frame":2,"t":0.5,"channel":"Test.Changed","object":"Quote\"Name","args":[1,"a\tb"]})");

    const std::vector<std::string> all = Record(true);
    // Two channels in two frames, in the order they were raised, which puts the drag of frame 1 at
    // index 1. Its single Vec2 becomes an array within the args array.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1], R"({"frame":1,"t":0.25,"channel":"Test.OnDrag","args":[[1.5,-2]]})");
    for (const std::string& line : all) {
        // With false as the last argument a bad line gives a discarded value instead of an
        // exception, so the check below can print it.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << line;
        EXPECT_TRUE(json["frame"].is_number_integer());
        EXPECT_TRUE(json["t"].is_number());
        EXPECT_TRUE(json["channel"].is_string());
        EXPECT_TRUE(json["args"].is_array());
    }
}

TEST_F(TraceFileSinkFileTest, BufferedLinesReachTheFileWhenTheProcessAborts) {
    const std::string path = _dir.File("crash.jsonl");
    // The block runs in a child process, and abort skips the sink's destructor, so the line can
    // reach the file only through the crash flush. The parent then reads it from disk.
    EXPECT_DEATH(
        {
            TraceFileSink sink(path);
            TraceFileSink::EmergencyFlushOnCrash();
            Channel<int> ch("Test.BeforeCrash");
            sink.Write(ch, "[1]");
            std::abort();
        },
        "");
    // No Engine exists in this test, hence frame 0 and time 0.0.
    EXPECT_EQ(testing::TempDir::Read(path), "{\"frame\":0,\"t\":0.0,\"channel\":\"Test.BeforeCrash\",\"args\":[1]}\n");
}

TEST_F(TraceFileSinkFileTest, UnwritablePathIsReported) {
    TraceFileSink sink("/no/such/folder/t.jsonl");
    EXPECT_FALSE(sink.ok());
    // Searching backwards from position 0 matches at the start or not at all, so this checks a
    // prefix and leaves the rest of the message open.
    EXPECT_EQ(sink.error().rfind("cannot write the trace \"/no/such/folder/t.jsonl\"", 0), 0u);
}

}  // namespace
}  // namespace pd
