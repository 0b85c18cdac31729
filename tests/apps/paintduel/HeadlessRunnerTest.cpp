// Whole headless runs in-process: which bound ends the run, after how many
// frames, and with which exit code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/paintduel/CommandLine.h"
#include "apps/paintduel/HeadlessRunner.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

TEST(HeadlessRunnerTest, TheFirstBoundEndsTheRun) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* script;  // nullptr: no script
        int exitCode;
        long frames;
    };
    // The 0.5 s limit at 0.1 s a frame gives 5 frames. Without limits or script, 60 s at 0.25 s
    // gives 240 frames, but at 0.001 s it would take 60000, so the cap of 3600 frames ends the run
    // first. An explicit limit decides even when the script is shorter: "frames 3" with a limit of
    // 10 runs 10.
    const Case cases[] = {
        {"frame limit", {"--frames", "5"}, nullptr, 0, 5},
        {"second limit", {"--seconds", "0.5", "--dt", "0.1"}, nullptr, 0, 5},
        {"the lower of both limits", {"--frames", "7", "--seconds", "100"}, nullptr, 0, 7},
        {"script end without limits", {}, "frames 3\n", 0, 3},
        {"a limit outlasts the script", {"--frames", "10"}, "frames 3\n", 0, 10},
        {"a limit cuts the script", {"--frames", "10"}, "frames 30\n", 0, 10},
        {"script quit", {"--frames", "10"}, "frames 2\nquit\nframes 5\n", 0, 2},
        {"default cap of 60 s", {"--dt", "0.25"}, nullptr, 0, 240},
        {"default cap of 3600 frames", {"--dt", "0.001"}, nullptr, 0, 3600},
        {"a limit cuts autoplay", {"--autoplay", "3", "--frames", "20", "--dt", "0.25"}, nullptr, 0, 20},
        {"click on nothing", {}, "frames 1\nclick NoSuchObject\n", 1, 1},
        {"malformed script", {"--frames", "5"}, "frames 1\ntap 1\n", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so no run starts from the preferences or finds the trace of
        // the one before.
        testing::TempDir dir;
        std::vector<std::string> args = {"--headless", "--prefs", dir.File("prefs.json"), "--trace",
                                         dir.File("trace.jsonl")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.script) args.insert(args.end(), {"--script", dir.Write("script.txt", c.script)});
        const auto parsed = CommandLine::Parse(args);
        // Even the malformed script gets past this point: the command line does not parse the
        // script, and the error shows up only as exit code 2 from Run.
        ASSERT_EQ(parsed.action, CommandLine::Result::Action::Run) << parsed.error;

        HeadlessRunner runner(parsed.options);
        EXPECT_EQ(runner.Run(), c.exitCode);
        EXPECT_EQ(runner.framesRun(), c.frames);
        // A script error stops the run before the trace is even opened.
        EXPECT_EQ(std::filesystem::exists(dir.File("trace.jsonl")), c.exitCode != 2);
    }
}

}  // namespace
}  // namespace pd
