/*
 * Checks a preferences store that keeps typed int and string values in one JSON file, by writing
 * through one store object and reading back through another opened on the same path. The fixture
 * supplies a temporary folder and a log sink, so tests can check both the disk and what was
 * reported. Cases run from plain round trips through damaged files, odd file types and symbolic
 * links to writers killed by SIGKILL. Opening a store has effects of its own, moving a damaged
 * file aside and clearing leftover temporary names, so whether a test plants files before or after
 * the open matters.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Log.h"
#include "engine/prefs/FilePreferencesStore.h"

namespace pd {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates and rewrites the file in place, so the inode stays and a symbolic link at `p` is
// followed to its target. The stream closes on return, which flushes the text before a store opens
// the path.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Files in `folder` whose name contains `fragment`.
std::vector<fs::path> FilesWith(const fs::path& folder, const std::string& fragment) {
    // Looks at the folder's direct children and returns a finished list, so a caller may delete
    // the matches without disturbing the iteration. The order is unspecified.
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(fragment) != std::string::npos) found.push_back(e.path());
    return found;
}

// A temporary name the store would try for `pid` and the random draw `n`.
std::string TemporaryName(const std::string& file, pid_t pid, uint64_t n) {
    // Sixteen hex digits plus the terminating zero. For "prefs.json", pid 42 and 0xfeed the result
    // is "prefs.json.tmp-42-000000000000feed". This must match the store's own format exactly, or
    // planted files would miss the names it draws.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(n));
    return file + ".tmp-" + std::to_string(pid) + "-" + hex;
}

// A random source that counts 0, 1, 2, … (modulo `cycle` when given).
FilePreferencesStore::RandomSource Counter(uint64_t cycle = 0) {
    // The count sits behind a shared_ptr, so copies of the lambda continue one sequence. With a
    // cycle of 8 the draws run 0 to 7 and then return to 0; a cycle of 0 skips the modulo, which
    // would divide by zero.
    auto next = std::make_shared<uint64_t>(0);
    return [next, cycle] { return cycle ? (*next)++ % cycle : (*next)++; };
}

bool IsLink(const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }

// A fresh folder per test, a captured log, and the store's file path.
class FilePrefsTest : public ::testing::Test {
protected:
    // mkdtemp fills in the X's within the string's own buffer, which is why `pattern` is not
    // const. If it fails, the assert leaves SetUp and GoogleTest skips the test body, so no store
    // runs with an empty `file`.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pd-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = (dir / "prefs.json").string();
        Log::AddSink(&log);
    }
    // The sink must be unregistered before the fixture, and `log` with it, is destroyed. Taking an
    // error_code keeps remove_all from throwing on a file system error.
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
    // The child must not return into the test: it would run TearDown and delete the folder the
    // parent is about to read. EXPECT failures in `body` do not reach the parent's results.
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

TEST_F(FilePrefsTest, SettingWhatTheFileAlreadyHoldsWritesNothing) {
    auto inode = [&] {
        // The inode number identifies the file itself rather than its contents. The comparisons
        // below span at most one save: the new file exists while the old one still does, so their
        // numbers differ, whereas after two saves the file system could hand out the first number
        // again.
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        return st.st_ino;
    };
    { FilePreferencesStore(file).SetInt("Stage", 3); }
    FilePreferencesStore s(file);
    const auto written = inode();
    s.SetInt("Stage", 3);
    EXPECT_EQ(inode(), written);  // a save replaces the file, so it would be a new one
    s.SetInt("Stage", 4);
    EXPECT_NE(inode(), written);
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 4);

    // Same values, other bytes (written by hand): setting one rewrites the file.
    WriteFile(file, R"({"version": 1, "values": {"Stage": {"int": 4}}})");
    // The loaded value is already 4, so a check on values alone would skip the save. The text
    // written by hand differs from the store's own output, and that has to be enough to cause a
    // rewrite.
    FilePreferencesStore handWritten(file);
    const auto byHand = inode();
    handWritten.SetInt("Stage", 4);
    EXPECT_NE(inode(), byHand);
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
        {"truncated", valid.substr(0, valid.size() / 2), "malformed JSON at line"},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), "nested deeper than 128 levels"},
        {"empty", "", "unexpected end of input"},
        {"not an object", "[1, 2]", "top level is not an object"},
        {"no version", R"({"values": {}})", "\"version\""},
        {"newer version", R"({"version": 2, "values": {}})", "unsupported version 2"},
        {"values not an object", R"({"version": 1, "values": []})", "\"values\""},
        {"unknown type", R"({"version": 1, "values": {"a": {"float": 1.5}}})", "unknown type \"float\""},
        {"control bytes in a key", "{\"version\": 1, \"values\": {\"a\\u001b[2J\": {\"float\": 1}}}", "\"a\\x1b[2J\""},
        {"two types", R"({"version": 1, "values": {"a": {"int": 1, "string": "x"}}})", "exactly one member"},
        {"int too big", R"({"version": 1, "values": {"a": {"int": 2147483648}}})", "range of int"},
        {"int not integer", R"({"version": 1, "values": {"a": {"int": 1.5}}})", "range of int"},
        {"string not string", R"({"version": 1, "values": {"a": {"string": 3}}})", "is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies from the previous row would break the check for exactly one copy.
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
        // The damaged file was renamed, not copied, so its old name is free for the next save.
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
    // Opening moves "first" aside, so the next WriteFile creates a new file instead of changing
    // the copy. A copy name built from the path alone would be the same both times and lose
    // "first".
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

    const fs::path stale = file + ".tmp-" + std::to_string(gone);  // the form older builds wrote
    const fs::path staleRandom = TemporaryName(file, gone, 0xfeed);
    const fs::path live = file + ".tmp-1";  // pid 1 always runs
    const fs::path liveRandom = TemporaryName(file, 1, 0xfeed);
    const fs::path foreign = file + ".tmp-backup";
    // Has the pid of a gone process but a tail that is not hex digits; the whole name has to
    // match, not just the part up to the pid.
    const fs::path foreignRandom = file + ".tmp-" + std::to_string(gone) + "-notours";
    // The content is a save cut off in the middle, as a killed writer could leave it. Planting
    // comes before the open because the clean-up takes place there.
    for (const auto& p : {stale, staleRandom, live, liveRandom, foreign, foreignRandom})
        WriteFile(p, "{\"version\": 1, \"val");
    { FilePreferencesStore(file).SetInt("Stage", 2); }

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleRandom));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(liveRandom));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(foreignRandom));
    EXPECT_EQ(FilesWith(dir, ".tmp-" + std::to_string(::getpid())).size(), 0u);  // none of our own left
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 2);
    EXPECT_EQ(Problems(), 0);
}

TEST_F(FilePrefsTest, PathsThatAreNotRegularFilesAreNeverReadMovedOrReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* problem;  // expected in the one error
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder, not a regular file"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
        {"a socket",
         [](const std::string& p) {
             // Binding a Unix socket creates a node at the path, and closing the descriptor does
             // not remove it. The path has to fit in sun_path, as snprintf cuts a longer one.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         "is a socket"},
        {"a link loop",
         [](const std::string& p) {
             // The two links point at each other, so resolving either one ends in ELOOP.
             // create_symlink does not need its target to exist.
             fs::create_symlink(p + ".other", p);
             fs::create_symlink(p, p + ".other");
         },
         "Too many levels of symbolic links"},
        {"a link to a FIFO",
         [](const std::string& p) {
             // The link holds a bare file name, which is resolved from the link's own folder. The
             // expected message describes the FIFO at the end, not the link.
             ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(fs::path(p).filename().string() + ".fifo", p);
         },
         "is a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        log.Clear();
        c.make(file);
        // Taken without following links, so for the link rows this records the link itself, and a
        // store that replaced it with a regular file would be caught.
        const auto before = fs::symlink_status(file).type();

        FilePreferencesStore s(file);  // returns at once, also for a FIFO
        EXPECT_FALSE(s.writable());
        s.SetInt("Stage", 3);
        EXPECT_EQ(s.GetInt("Stage"), 3) << "play goes on in memory";
        // Save reports the failure to its caller, but the open, the SetInt and this call may log
        // just one error between them.
        EXPECT_FALSE(s.Save());
        ASSERT_EQ(Problems(), 1);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "\"" + file + "\""), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.problem), 1) << log.entries[0].message;
        EXPECT_EQ(fs::symlink_status(file).type(), before) << "the node is left as it is";
        EXPECT_TRUE(FilesWith(dir, ".corrupt-").empty());
        EXPECT_TRUE(FilesWith(dir, ".tmp-").empty());
    }
    // A device, where the test may safely try one: as root a store that
    // renamed it aside would move the system's own /dev/null.
    if (::geteuid() != 0 && fs::is_character_file("/dev/null")) {
        log.Clear();
        FilePreferencesStore s("/dev/null");
        EXPECT_FALSE(s.writable());
        EXPECT_EQ(log.Count(LogLevel::Error, "is a character device"), 1);
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
}

TEST_F(FilePrefsTest, ALinkedFileIsReadAndWrittenThroughItsTarget) {
    fs::create_directory(dir / "real");
    const fs::path target = dir / "real" / "actual.json";
    fs::create_symlink("real/actual.json", file);  // dangling until the first write
    {
        FilePreferencesStore s(file);
        // The link's text is relative, so it is resolved from the link's folder, and this must
        // work although the target does not exist yet.
        EXPECT_EQ(s.targetPath(), target.string());
        s.SetInt("Stage", 7);
    }
    EXPECT_TRUE(IsLink(file)) << "the link stays a link";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    // fs::status follows links, and the expected mode is exactly 0600. The mask with perms::all
    // drops the set-id and sticky bits and leaves the nine permission bits.
    EXPECT_EQ((fs::status(target).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 7);

    // A damaged target is moved aside beside the target; the link is kept.
    WriteFile(target, "{broken");
    FilePreferencesStore s(file);
    ASSERT_FALSE(s.corruptCopyPath().empty());
    EXPECT_EQ(fs::path(s.corruptCopyPath()).parent_path(), target.parent_path());
    EXPECT_TRUE(IsLink(file));
    s.SetInt("Stage", 8);
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 8);
    EXPECT_TRUE(IsLink(file));
    EXPECT_EQ(Problems(), 1);
}

TEST_F(FilePrefsTest, LinksPlantedAtTemporaryNamesAreNeverFollowed) {
    const fs::path victim = dir / "victim.txt";
    WriteFile(victim, "keep me");
    // Opened before the links are planted, because opening a store clears temporary names of this
    // process and would remove them.
    FilePreferencesStore s(file, Counter());
    // Every name the store will try for its first ten draws, and the fixed
    // name older builds used, lead to the victim.
    std::vector<std::string> planted = {file + ".tmp-" + std::to_string(::getpid())};
    for (uint64_t n = 0; n < 10; ++n) planted.push_back(TemporaryName(file, ::getpid(), n));
    for (const auto& p : planted) fs::create_symlink(victim, p);

    // Names 0 to 9 are taken, so the save has to keep drawing until it finds a free one.
    s.SetInt("Stage", 4);
    s.SetString("playerName", "Ann");
    EXPECT_EQ(Problems(), 0);
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_FALSE(IsLink(file));
    for (const auto& p : planted) EXPECT_TRUE(IsLink(p)) << p << " was replaced or removed";
    const FilePreferencesStore reopened(file);  // removes the stale names of this process
    EXPECT_EQ(reopened.GetInt("Stage"), 4);
    EXPECT_EQ(reopened.GetString("playerName"), "Ann");
    EXPECT_EQ(ReadFile(victim), "keep me");

    // When every name it can draw is taken, the write fails cleanly.
    log.Clear();
    // The source keeps returning 0, so there is one possible name. The link is again planted after
    // the open; create_symlink would throw if the link planted earlier at that name were still
    // there.
    FilePreferencesStore stuck(file, [] { return uint64_t{0}; });
    fs::create_symlink(victim, TemporaryName(file, ::getpid(), 0));
    stuck.SetInt("Stage", 5);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot create the temporary file: File exists"), 1);
    EXPECT_EQ(FilePreferencesStore(file).GetInt("Stage"), 4);
    EXPECT_EQ(ReadFile(victim), "keep me");
}

// A child makes 200 writes of increasing values and is killed at a random
// moment; the file must always hold a complete state, never older than the
// writes the child had finished. The child's temporary names are
// predictable, and links to a victim file are planted at all but one of
// them: no write may ever go through one.
TEST_F(FilePrefsTest, KilledWriterLeavesTheOldOrANewCompleteFile) {
    const std::string payload(4096, 'p');  // a file of some size, so kills land mid-write
    const fs::path victim = dir / "victim.txt";
    WriteFile(victim, "keep me");
    // With 8 names and links at 0 to 6, number 7 is the one a save can use. Saves must therefore
    // draw past the links again and again, and reuse that name once a rename has freed it.
    constexpr uint64_t kNames = 8;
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
        // The child counts on from the value that survived the last round, so the numbers keep
        // rising and an old state cannot pass for a new one.
        const int base = last;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a failed test
            ::close(done[0]);
            FilePreferencesStore s(file, Counter(kNames));
            for (uint64_t n = 0; n + 1 < kNames; ++n) fs::create_symlink(victim, TemporaryName(file, ::getpid(), n));
            for (int i = 1; i <= kWrites; ++i) {
                s.SetInt("Counter", base + i);
                char one = 1;
                // The byte goes out after SetInt has returned, so it stands for a finished save.
                // At most 200 bytes are sent, well below a pipe's capacity, so the child does not
                // block here.
                if (::write(done[1], &one, 1) != 1) ::_exit(1);
            }
            ::pause();  // wait for the kill
            ::_exit(0);
        }
        ::close(done[1]);
        // Wait until `finished` writes have returned, then kill a little later.
        const int finished = std::uniform_int_distribution<int>(0, kWrites - 1)(rng);
        // Asks for no more than the bytes still due, for 150 at most 64, then 64, then 22, so n
        // ends exactly at `finished`. The parent has closed its write end, so if the child dies
        // early read returns 0 and the assert fails instead of waiting for ever.
        for (int n = 0; n < finished;) {
            char buf[64];
            ssize_t got = ::read(done[0], buf, std::min<int>(sizeof buf, finished - n));
            ASSERT_GT(got, 0);
            n += static_cast<int>(got);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(rng)));
        ::kill(child, SIGKILL);
        // The child must be reaped before the store opens: until then its pid still exists as a
        // zombie, and its temporary names could pass for those of a live process.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(done[0]);
        // The child waits in pause after its last write, so any other ending means that a pipe
        // write failed or the child crashed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        log.Clear();
        FilePreferencesStore s(file);
        EXPECT_EQ(Problems(), 0);
        EXPECT_EQ(s.GetString("Payload"), payload);
        const int counter = s.GetInt("Counter", -1);
        // With base 100 and 50 finished saves, 150 to 300 is allowed: the child may have gone on
        // saving up to the kill, but no confirmed save may be lost.
        EXPECT_GE(counter, base + finished);
        EXPECT_LE(counter, base + kWrites);
        EXPECT_TRUE(FilesWith(dir, ".corrupt-").empty());
        EXPECT_EQ(ReadFile(victim), "keep me");
        EXPECT_FALSE(IsLink(file));
        last = counter;
    }
    EXPECT_TRUE(FilesWith(dir, ".tmp-").empty()) << "the links and leftovers of killed writers are cleared";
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
    // An unset, empty or relative XDG_CONFIG_HOME has to fall back to .config under HOME.
    const Case cases[] = {
        {"xdg set", xdg.c_str(), xdg + "/anyapp/prefs.json"},
        {"xdg unset", nullptr, home + "/.config/anyapp/prefs.json"},
        {"xdg empty", "", home + "/.config/anyapp/prefs.json"},
        {"xdg relative", "relative/config", home + "/.config/anyapp/prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("HOME", home.c_str(), 1);
        if (c.xdg) {
            ::setenv("XDG_CONFIG_HOME", c.xdg, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        const std::string path = FilePreferencesStore::DefaultPath("anyapp");
        EXPECT_EQ(path, c.expected);
        // DefaultPath is expected to create the folder too, so `home` is removed after the check
        // and the next row has to create it again.
        EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
        fs::remove_all(dir / "home");
    }
    EXPECT_EQ(Problems(), 0);

    // Unset and empty are different states, so a variable that was unset is unset again rather
    // than set to an empty string.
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
