// Command-line parsing: good argument lists fill RunOptions, bad ones give a
// usage error (exit code 2) naming the flag and the problem.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/paintduel/CommandLine.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

using Action = CommandLine::Result::Action;

// Lets the tests write argument lists as constants, with $ tokens for paths that are known only
// once the temporary folder exists.
class CommandLineTest : public ::testing::Test {
protected:
    /// Replaces $SCRIPT (a readable file), $DIR (a folder), $OUT (a new
    /// file in a writable folder), $FIFO (a FIFO nobody writes to), $LOOP (a
    /// loop of links) and $LINK (a link to a new file) in the arguments.
    CommandLine::Result Parse(std::vector<std::string> args) {
        for (auto& a : args) a = Substituted(a);
        return CommandLine::Parse(args);
    }
    // Also applied to the expected messages, so that an error quoting "$DIR" is compared with the
    // real path.
    std::string Substituted(std::string a) const {
        for (auto [token, value] : {std::pair<std::string, std::string>{"$SCRIPT", _script},
                                    {"$DIR", _dir.path()},
                                    {"$OUT", _dir.File("out.jsonl")},
                                    {"$FIFO", _fifo},
                                    {"$LOOP", _loop},
                                    {"$LINK", _link}}) {
            // Replaces the first occurrence of each token only, so an argument or message must not
            // use the same token twice.
            if (size_t at = a.find(token); at != std::string::npos) a.replace(at, token.size(), value);
        }
        return a;
    }

    void SetUp() override {
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and here
        // nobody does. A parser that opened it before looking at its type would hang the test.
        ASSERT_EQ(::mkfifo(_fifo.c_str(), 0600), 0);
        // The first argument is the target, the second the link to make. loop-a points to loop-b
        // and loop-b back to loop-a; the relative targets are looked up in the folder that holds
        // the link, and need not exist yet.
        std::filesystem::create_symlink("loop-b", _loop);
        std::filesystem::create_symlink("loop-a", _dir.File("loop-b"));
        // new-prefs.json is never made by the fixture, so this link dangles.
        std::filesystem::create_symlink("new-prefs.json", _link);
    }

    // Must stay the first member: members are initialised in order of declaration, and the paths
    // below are all built from this folder.
    testing::TempDir _dir;
    // Write makes the file at once and gives its path. The three members below only name paths;
    // SetUp puts the FIFO and the links there.
    std::string _script = _dir.Write("script.txt", "frames 1\n");
    std::string _fifo = _dir.File("fifo");
    std::string _loop = _dir.File("loop-a");
    std::string _link = _dir.File("link.json");
};

TEST_F(CommandLineTest, DefaultsWithoutArguments) {
    const auto r = Parse({});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    const RunOptions& o = r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FLOAT_EQ(o.deltaTime, 1.0f / 60.0f);
    EXPECT_FALSE(o.frames || o.seconds || o.seed || o.autoplayStages);
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.contentDir, CommandLine::DefaultContentDir());
}

TEST_F(CommandLineTest, EveryFlagReachesItsOption) {
    // Covers both spellings, "--seconds=1.5" and a flag followed by its value. The seed is 2^64 -
    // 1, the largest that fits 64 bits. $SCRIPT also serves as the remote config although it holds
    // no JSON, so parsing must not judge that file's contents.
    const auto r = Parse({"--headless",  "--dt",          "0.02",      "--frames",
                          "10",          "--seconds=1.5", "--seed",    "18446744073709551615",
                          "--prefs",     "p.json",        "--content", "$DIR",
                          "--script",    "$SCRIPT",       "--trace",   "$OUT",
                          "--trace-all", "--analytics",   "$OUT",      "--remote-config",
                          "$SCRIPT",     "--log",         "$OUT",      "--screen",
                          "450x800",     "--screenshot",  "$OUT"});
    ASSERT_EQ(r.action, Action::Run) << r.error;
    const RunOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    // 0.02 has no exact binary form, so it is compared with a float's tolerance; 1.5 below is
    // exact and can be compared with ==.
    EXPECT_FLOAT_EQ(o.deltaTime, 0.02f);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seconds, 1.5);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.prefsPath, "p.json");
    EXPECT_EQ(o.contentDir, _dir.path());
    EXPECT_EQ(o.scriptPath, _script);
    EXPECT_EQ(o.tracePath, _dir.File("out.jsonl"));
    EXPECT_TRUE(o.traceAll);
    EXPECT_EQ(o.analyticsPath, _dir.File("out.jsonl"));
    EXPECT_EQ(o.remoteConfigPath, _script);
    EXPECT_EQ(o.logPath, _dir.File("out.jsonl"));
    EXPECT_EQ(o.screenWidth, 450);
    EXPECT_EQ(o.screenHeight, 800);
    EXPECT_EQ(o.screenshotPath, _dir.File("out.jsonl"));
    // Checking the outputs creates nothing.
    EXPECT_FALSE(std::filesystem::exists(_dir.File("out.jsonl")));

    // 0.3333333 lies just under the limit of 1/3 second, and zero frames is a valid count: only
    // negative ones are refused.
    const auto a = Parse({"--autoplay", "3", "--dt=0.3333333", "--frames", "0"});
    ASSERT_EQ(a.action, Action::Run) << a.error;
    EXPECT_EQ(a.options.autoplayStages, 3);
    EXPECT_EQ(a.options.frames, 0);

    // The preferences may be a link (even to a file not made yet), and the
    // limits themselves are accepted.
    const auto l = Parse({"--prefs", "$LINK", "--dt", "0.0001", "--frames", "5184000", "--seconds", "86400"});
    ASSERT_EQ(l.action, Action::Run) << l.error;
    // The path stays that of the link as given and is not replaced by its target.
    EXPECT_EQ(l.options.prefsPath, _link);
}

TEST_F(CommandLineTest, HelpPrintsUsageAndExitsZero) {
    // The second list shows that help is still found after another flag.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"--headless", "-h"}}) {
        const auto r = Parse(args);
        EXPECT_EQ(r.action, Action::Exit);
        EXPECT_EQ(r.exitCode, 0);
        // Help gives the bare usage text, while a usage error puts a "paintduel: " line before it.
        EXPECT_EQ(CommandLine::ExitMessage(r), CommandLine::UsageText());
    }
}

TEST_F(CommandLineTest, BadArgumentsAreUsageErrorsNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        // A start is enough, so a case can leave out the end of a message that depends on the
        // system or is checked by another case.
        std::string error;  // expected start of the message
    };
    // Many values sit right beside a limit: 0.00009 and 0.34 for --dt, 5184001 for --frames,
    // 86400.5 for --seconds, and 2^64 for --seed. Others, such as "nan", "inf", " 0.1" and "0.1x",
    // are ones the C number functions would accept in whole or in part, so the parser has to
    // refuse them itself. Control characters must come back as visible text like \x1b, or printing
    // the error would send them to the terminal.
    const Case cases[] = {
        {{"--bogus"}, "unknown flag \"--bogus\""},
        {{"--bogus=3"}, "unknown flag \"--bogus\""},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--headless=1"}, "--headless: takes no value"},
        {{"--dt"}, "--dt: missing value"},
        {{"--headless", "--frames"}, "--frames: missing value"},
        {{"--dt", "abc"}, "--dt: needs a number of seconds, got \"abc\""},
        {{"--dt", "0.1x"}, "--dt: needs a number"},
        {{"--dt", "nan"}, "--dt: needs a number"},
        {{"--dt", "inf"}, "--dt: needs a number"},
        {{"--dt", " 0.1"}, "--dt: needs a number"},
        {{"--dt", "0"}, "--dt: must be from 0.0001 to 1/3 second"},
        {{"--dt", "-0.01"}, "--dt: must be from 0.0001"},
        {{"--dt", "1e-300"}, "--dt: must be from 0.0001"},
        {{"--dt", "1e-30"}, "--dt: must be from 0.0001"},
        {{"--dt", "0.00009"}, "--dt: must be from 0.0001"},
        {{"--dt", "0.34"}, "--dt: must be from 0.0001 to 1/3 second, got \"0.34\""},
        {{"--dt", "\x1b[2J\x07"}, "--dt: needs a number of seconds, got \"\\x1b[2J\\x07\""},
        {{"--frames", "-1"}, "--frames: must not be negative"},
        {{"--frames", "5184001"}, "--frames: must be at most 5184000"},
        {{"--frames", "9223372036854775807"}, "--frames: must be at most 5184000"},
        {{"--seconds", "86400.5"}, "--seconds: must be at most 86400"},
        {{"--seconds", "1e300"}, "--seconds: must be at most 86400"},
        {{"--frames", "1.5"}, "--frames: needs a whole number"},
        {{"--frames", "10abc"}, "--frames: needs a whole number"},
        {{"--frames", ""}, "--frames: needs a whole number"},
        {{"--seconds", "-2"}, "--seconds: must not be negative"},
        {{"--seconds", "two"}, "--seconds: needs a number"},
        {{"--seed", "-1"}, "--seed: needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed: needs a whole number"},
        {{"--autoplay", "0"}, "--autoplay: needs at least 1 stage"},
        {{"--autoplay", "x"}, "--autoplay: needs a whole number"},
        {{"--screen", "720"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "720x"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "x1280"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "720x1280x2"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "0x1280"}, "--screen: width and height must be from 1 to 16384"},
        {{"--screen", "-720x1280"}, "--screen: width and height must be from 1"},
        {{"--content", "/no/such/folder"}, "--content: no such folder"},
        {{"--script", "/no/such/script.txt"}, "--script: cannot read \"/no/such/script.txt\""},
        {{"--script", "$DIR"}, "--script: \""},
        {{"--remote-config", "/no/such/remote.json"}, "--remote-config: cannot read"},
        {{"--trace", "/no/such/folder/t.jsonl"}, "--trace: cannot write \"/no/such/folder/t.jsonl\": folder"},
        {{"--analytics", "/no/such/folder/a.jsonl"}, "--analytics: cannot write"},
        {{"--log", "$DIR"}, "--log: \""},
        {{"--screenshot", "/no/such/folder/s.png"}, "--screenshot: cannot write"},
        {{"--prefs", ""}, "--prefs: needs a file name"},
        {{"--prefs", "/dev/null"}, "--prefs: \"/dev/null\" is a character device, not a regular file"},
        {{"--prefs", "$DIR"}, "--prefs: \"$DIR\" is a folder, not a regular file"},
        {{"--prefs", "$FIFO"}, "--prefs: \"$FIFO\" is a FIFO, not a regular file"},
        {{"--prefs", "$LOOP"}, "--prefs: \"$LOOP\" cannot be used: Too many levels of symbolic links"},
        {{"--script", "$FIFO"}, "--script: \"$FIFO\" is a FIFO, not a regular file"},
        {{"--remote-config", "$FIFO"}, "--remote-config: \"$FIFO\" is a FIFO"},
        {{"--script", "$LOOP"}, "--script: cannot read \"$LOOP\": Too many levels of symbolic links"},
        {{"--script", "$SCRIPT", "--autoplay", "2"}, "--autoplay: cannot be combined with --script"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Names the arguments in a failure, since all cases fail at the same lines. The tokens are
        // shown unreplaced, just as the table has them.
        SCOPED_TRACE(joined);
        const auto r = Parse(c.args);
        ASSERT_EQ(r.action, Action::Exit);
        EXPECT_EQ(r.exitCode, 2);
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(r.error.rfind(Substituted(c.error), 0), 0u) << "error was: " << r.error;
        const std::string shown = CommandLine::ExitMessage(r);
        EXPECT_EQ(shown.rfind("paintduel: " + r.error + "\n", 0), 0u);
        EXPECT_NE(shown.find(CommandLine::UsageText()), std::string::npos);
    }
}

TEST_F(CommandLineTest, ContentFolderFallsBackFromEnvironmentToSourceTree) {
    const char* saved = std::getenv("PD_CONTENT_DIR");
    // Copied before the first setenv, because changing the environment may invalidate the pointer
    // that getenv gave.
    const std::string restore = saved ? saved : "";
    ::setenv("PD_CONTENT_DIR", _dir.path().c_str(), 1);
    // The variable has to be read anew by each Parse, as it changes between the two calls. These
    // are EXPECT and not ASSERT, so a failure still reaches the code below that puts the
    // environment back.
    EXPECT_EQ(Parse({}).options.contentDir, _dir.path());
    // An empty variable counts as unset; the test binary is not installed,
    // so the source tree's folder is next.
    ::setenv("PD_CONTENT_DIR", "", 1);
    EXPECT_EQ(Parse({}).options.contentDir, PD_SOURCE_CONTENT_DIR);
    // A variable that was unset has to be removed and not set to "", and the pointer is only
    // tested for null here. Later tests in the same process see the environment left by this one.
    if (saved)
        ::setenv("PD_CONTENT_DIR", restore.c_str(), 1);
    else
        ::unsetenv("PD_CONTENT_DIR");
}

}  // namespace
}  // namespace pd
