// The windowed game: without a display it says so and exits 1; under a
// virtual X server (Xvfb) driven by xdotool, a recorded session replays
// headless to exactly the same trace. The X tests are skipped with a
// message where Xvfb or xdotool is not installed (tools/setup.sh installs
// both).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/E2eSupport.h"

extern char** environ;

namespace pd::e2e {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A process started without a shell; killed (SIGTERM) when still running
/// at destruction.
class Child {
public:
    Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, const std::string& outputFile) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (_pid > 0 && !_done) {
            ::kill(_pid, SIGTERM);
            Wait();
        }
    }
    bool started() const { return _pid > 0; }
    /// The exit code (128 + signal when killed).
    int Wait() {
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _done = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    bool _done = false;
};

class WindowRunTest : public TempDirTest {};

TEST_F(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
    const RunResult r = RunPaintDuel({"--frames", "10"}, "", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST_F(WindowRunTest, RecordIsRefusedWhereThereIsNoLiveInput) {
    for (const char* other : {"--headless", "--autoplay"}) {
        SCOPED_TRACE(other);
        std::vector<std::string> args = {"--record", File("rec.txt"), other};
        if (std::string(other) == "--autoplay") args.push_back("1");
        const RunResult r = RunPaintDuel(args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find("--record"), std::string::npos) << r.output;
    }
}

TEST_F(WindowRunTest, ARecordedWindowedSessionReplaysHeadlessToTheSameTrace) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed for a live window (tools/setup.sh installs them)";

    // A virtual display on a free number, which Xvfb reports on a pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    Child xvfb({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x1024x24", "-nolisten", "tcp"}, {},
               File("xvfb.log"));
    ::close(fds[1]);
    ASSERT_TRUE(xvfb.started());
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << ReadAll(File("xvfb.log"));
    const std::string display = "DISPLAY=:" + number;

    // The live session: 450 × 800, a fixed number of frames, recorded.
    Child game({PD_PAINTDUEL_EXE, "--frames", "480", "--seed", "11", "--prefs", File("live-prefs.json"), "--trace",
                File("live.jsonl"), "--record", File("session.txt")},
               {display}, File("live.log"));
    ASSERT_TRUE(game.started());
    auto xdotool = [&](const std::string& args) {
        return std::system(("DISPLAY=:" + number + " xdotool " + args + " >/dev/null 2>&1").c_str());
    };
    ASSERT_EQ(xdotool("search --sync --onlyvisible --name 'Paint Duel'"), 0) << ReadAll(File("live.log"));
    const std::string window = "$(DISPLAY=:" + number + " xdotool search --onlyvisible --name 'Paint Duel' | head -1)";
    // The window opens before the game has booted: wait until the recording
    // shows frames (it is flushed every 60 frames).
    for (int i = 0; i < 200 && ReadAll(File("session.txt")).find("\ndt ") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The start button sits at the bottom middle (y 260 of the 1280 reference
    // from the bottom: 637 from the window's top); then a stroke over the
    // canvas, held long enough to paint; then the back key.
    xdotool("mousemove --window " + window + " 225 637 click 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    xdotool("mousemove --window " + window + " 150 300 mousedown 1");
    for (int i = 1; i <= 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        xdotool("mousemove --window " + window + " " + std::to_string(150 + 8 * i) + " " + std::to_string(300 + 5 * i));
    }
    xdotool("mouseup 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xdotool("key --window " + window + " Escape");
    ASSERT_EQ(game.Wait(), 0) << ReadAll(File("live.log"));

    const std::string session = ReadAll(File("session.txt"));
    EXPECT_NE(session.find("\ndown "), std::string::npos) << "the clicks reached the game";
    EXPECT_NE(session.find("\nkey Escape"), std::string::npos);

    const RunResult replay =
        RunPaintDuel({"--headless", "--seed", "11", "--screen", "450x800", "--prefs", File("replay-prefs.json"),
                      "--trace", File("replay.jsonl"), "--script", File("session.txt")});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    const std::string live = ReadAll(File("live.jsonl")), replayed = ReadAll(File("replay.jsonl"));
    EXPECT_NE(live.find("StagesController.StageStarted"), std::string::npos) << "the start button was pressed";
    EXPECT_EQ(replayed, live);
}

}  // namespace
}  // namespace pd::e2e
