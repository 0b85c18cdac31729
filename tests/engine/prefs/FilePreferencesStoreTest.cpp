#include "engine/prefs/FilePreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Log.h"

namespace pd {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Files in `folder` whose name contains `fragment`.
std::vector<fs::path> FilesWith(const fs::path& folder, const std::string& fragment) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(fragment) != std::string::npos) found.push_back(e.path());
    return found;
}

// A fresh folder per test, a captured log, and the store's file path.
class FilePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pd-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = (dir / "prefs.json").string();
        Log::AddSink(&log);
    }
    void TearDown() override {
        Log::RemoveSink(&log);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    int Problems() const { return log.Count(LogLevel::Warning) + log.Count(LogLevel::Error); }

    fs::path dir;
    std::string file;
    CaptureLogSink log;
};

// Runs `body` in a forked child that ends with _exit (no destructors, no
// flushing at exit), and waits for it. Returns the exit status.
template <class F>
int RunInChild(F body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST_F(FilePrefsTest, ValuesSurviveARestartWithTheirTypes) {
    const std::string tricky = "Ann \"the\" \\ ∑ 画\nline two";
    {
        FilePreferencesStore a(file);
        a.SetInt("Stage", 3);
        a.SetInt("Low", INT_MIN);
        a.SetInt("High", INT_MAX);
        a.SetString("playerName", tricky);
        a.SetString("Empty", "");
    }
    FilePreferencesStore b(file);
    EXPECT_EQ(b.GetInt("Stage"), 3);
    EXPECT_EQ(b.GetInt("Low"), INT_MIN);
    EXPECT_EQ(b.GetInt("High"), INT_MAX);
    EXPECT_EQ(b.GetString("playerName"), tricky);
    EXPECT_TRUE(b.HasKey("Empty"));
    EXPECT_EQ(b.GetString("Empty", "d"), "");
    // The type is kept: reading the other type gives the default.
    EXPECT_EQ(b.GetString("Stage", "d"), "d");
    EXPECT_EQ(b.GetInt("playerName", 7), 7);
    EXPECT_FALSE(b.HasKey("Missing"));
    EXPECT_EQ(Problems(), 0);
}

TEST_F(FilePrefsTest, ChildProcessWritesAreSeenByTheParent) {
    int status = RunInChild([&] {
        FilePreferencesStore child(file);
        child.SetInt("Stage", 12);
        child.SetString("LANG", "fr-fr");
    });
    ASSERT_TRUE(WIFEXITED(status));
    FilePreferencesStore parent(file);
    EXPECT_EQ(parent.GetInt("Stage"), 12);
    EXPECT_EQ(parent.GetString("LANG"), "fr-fr");
    EXPECT_EQ(Problems(), 0);
}

TEST_F(FilePrefsTest, DeleteAndDeleteAllPersist) {
    {
        FilePreferencesStore s(file);
        s.SetInt("Stage", 4);
        s.SetInt("MusicEnabled", 0);
        s.SetString("playerName", "Bo");
        s.DeleteKey("MusicEnabled");
    }
    {
        FilePreferencesStore s(file);
        EXPECT_FALSE(s.HasKey("MusicEnabled"));
        EXPECT_EQ(s.GetInt("Stage"), 4);
        EXPECT_EQ(s.GetString("playerName"), "Bo");
        s.DeleteAll();
    }
    FilePreferencesStore s(file);
    EXPECT_TRUE(s.values().empty());
    EXPECT_EQ(Problems(), 0);
}

TEST_F(FilePrefsTest, MissingFileIsAnEmptyStoreSilently) {
    FilePreferencesStore s(file);
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(file));  // nothing is written until a change
    EXPECT_EQ(Problems(), 0);
}

TEST_F(FilePrefsTest, FailedWriteLogsOneErrorAndKeepsTheValueInMemory) {
    const std::string unreachable = (dir / "no-such-folder" / "prefs.json").string();
    FilePreferencesStore s(unreachable);
    s.SetInt("Stage", 5);
    EXPECT_EQ(s.GetInt("Stage"), 5);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, unreachable), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "No such file or directory"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(FilePrefsTest, UnreadableFilesAreMovedAsideWithOneWarning) {
    // A valid file, to truncate.
    { FilePreferencesStore(file).SetString("playerName", "A rather long player name"); }
    const std::string valid = ReadFile(file);
    ASSERT_GT(valid.size(), 20u);

    struct Case {
        const char* name;
        std::string content;
        const char* problem;  // expected in the warning
    };
    const Case cases[] = {
        {"garbage", "garbage \x01\x02 not json", "line 1, column 1"},
        {"truncated", valid.substr(0, valid.size() / 2), "parse error at line"},
        {"empty", "", "unexpected end of input"},
        {"not an object", "[1, 2]", "top level is not an object"},
        {"no version", R"({"values": {}})", "\"version\""},
        {"newer version", R"({"version": 2, "values": {}})", "unsupported version 2"},
        {"values not an object", R"({"version": 1, "values": []})", "\"values\""},
        {"unknown type", R"({"version": 1, "values": {"a": {"float": 1.5}}})", "unknown type \"float\""},
        {"two types", R"({"version": 1, "values": {"a": {"int": 1, "string": "x"}}})", "exactly one member"},
        {"int too big", R"({"version": 1, "values": {"a": {"int": 2147483648}}})", "range of int"},
        {"int not integer", R"({"version": 1, "values": {"a": {"int": 1.5}}})", "range of int"},
        {"string not string", R"({"version": 1, "values": {"a": {"string": 3}}})", "is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : FilesWith(dir, ".corrupt-")) fs::remove(old);
        log.Clear();
        WriteFile(file, c.content);

        FilePreferencesStore s(file);
        EXPECT_TRUE(s.values().empty());
        ASSERT_EQ(Problems(), 1);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& warning = log.entries[0].message;
        EXPECT_NE(warning.find(file), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;

        auto copies = FilesWith(dir, "prefs.json.corrupt-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].string(), s.corruptCopyPath());
        EXPECT_NE(warning.find(s.corruptCopyPath()), std::string::npos) << warning;
        EXPECT_EQ(ReadFile(copies[0]), c.content);  // kept byte for byte
        EXPECT_FALSE(fs::exists(file));

        // Play goes on from defaults and the next write makes a good file.
        s.SetInt("Stage", 1);
        EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 1);
        EXPECT_TRUE(fs::exists(copies[0]));
        EXPECT_EQ(Problems(), 1);
    }
}

TEST_F(FilePrefsTest, ASecondCorruptFileDoesNotReplaceTheFirstCopy) {
    WriteFile(file, "first");
    FilePreferencesStore first(file);
    WriteFile(file, "second");
    FilePreferencesStore second(file);
    ASSERT_FALSE(first.corruptCopyPath().empty());
    ASSERT_FALSE(second.corruptCopyPath().empty());
    EXPECT_NE(first.corruptCopyPath(), second.corruptCopyPath());
    EXPECT_EQ(ReadFile(first.corruptCopyPath()), "first");
    EXPECT_EQ(ReadFile(second.corruptCopyPath()), "second");
}

TEST_F(FilePrefsTest, TemporaryFilesOfGoneProcessesAreRemovedOnOpen) {
    // A pid that surely has no process: a child that has ended and been reaped.
    pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);

    const fs::path stale = file + ".tmp-" + std::to_string(gone);
    const fs::path live = file + ".tmp-1";  // pid 1 always runs
    const fs::path foreign = file + ".tmp-backup";
    for (const auto& p : {stale, live, foreign}) WriteFile(p, "{\"version\": 1, \"val");
    { FilePreferencesStore(file).SetInt("Stage", 2); }

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_FALSE(fs::exists(file + ".tmp-" + std::to_string(::getpid())));  // none of our own left
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 2);
    EXPECT_EQ(Problems(), 0);
}

// A child makes 200 writes of increasing values and is killed at a random
// moment; the file must always hold a complete state, never older than the
// writes the child had finished.
TEST_F(FilePrefsTest, KilledWriterLeavesTheOldOrANewCompleteFile) {
    const std::string payload(4096, 'p');  // a file of some size, so kills land mid-write
    {
        FilePreferencesStore s(file);
        s.SetString("Payload", payload);
        s.SetInt("Counter", 0);
    }
    std::mt19937 rng(20240613);
    int last = 0;
    constexpr int kRounds = 12;
    constexpr int kWrites = 200;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const int base = last;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a failed test
            ::close(done[0]);
            FilePreferencesStore s(file);
            for (int i = 1; i <= kWrites; ++i) {
                s.SetInt("Counter", base + i);
                char one = 1;
                if (::write(done[1], &one, 1) != 1) ::_exit(1);
            }
            ::pause();  // wait for the kill
            ::_exit(0);
        }
        ::close(done[1]);
        // Wait until `finished` writes have returned, then kill a little later.
        const int finished = std::uniform_int_distribution<int>(0, kWrites - 1)(rng);
        for (int n = 0; n < finished;) {
            char buf[64];
            ssize_t got = ::read(done[0], buf, std::min<int>(sizeof buf, finished - n));
            ASSERT_GT(got, 0);
            n += static_cast<int>(got);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(done[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        log.Clear();
        FilePreferencesStore s(file);
        EXPECT_EQ(Problems(), 0);
        EXPECT_EQ(s.GetString("Payload"), payload);
        const int counter = s.GetInt("Counter", -1);
        EXPECT_GE(counter, base + finished);
        EXPECT_LE(counter, base + kWrites);
        EXPECT_TRUE(FilesWith(dir, ".corrupt-").empty());
        last = counter;
    }
    EXPECT_TRUE(FilesWith(dir, ".tmp-").empty());
}

TEST_F(FilePrefsTest, DefaultPathFollowsTheConfigFolders) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string keepXdg = savedXdg ? savedXdg : "";
    const std::string keepHome = savedHome ? savedHome : "";
    const std::string xdg = (dir / "xdg").string();
    const std::string home = (dir / "home").string();

    struct Case {
        const char* name;
        const char* xdg;  // nullptr: unset
        std::string expected;
    };
    const Case cases[] = {
        {"xdg set", xdg.c_str(), xdg + "/paintduel/prefs.json"},
        {"xdg unset", nullptr, home + "/.config/paintduel/prefs.json"},
        {"xdg empty", "", home + "/.config/paintduel/prefs.json"},
        {"xdg relative", "relative/config", home + "/.config/paintduel/prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("HOME", home.c_str(), 1);
        if (c.xdg) {
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        const std::string path = FilePreferencesStore::DefaultPath();
        EXPECT_EQ(path, c.expected);
        EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
        fs::remove_all(dir / "home");
    }
    EXPECT_EQ(Problems(), 0);

    if (savedXdg) {
        ::setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    if (savedHome) {
        ::setenv("HOME", keepHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

}  // namespace
}  // namespace pd
