// Killing the game at any moment loses nothing: twenty times the built-in
// player plays until the process is killed outright (SIGKILL, a random
// moment after its first stage began), and every time the preferences file
// still parses, the settings, the language and the player's name are as
// they were, the stored stage never goes back, and the next start spawns
// exactly the stored stage.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "tests/e2e/E2eSupport.h"

extern char** environ;

namespace pd::e2e {
namespace {

using Clock = std::chrono::steady_clock;

class RestartRunTest : public TempDirTest {
protected:
    /// The stored preferences, parsed; a file that does not parse fails the test.
    nlohmann::json Prefs() const {
        std::ifstream in(File("prefs.json"));
        std::stringstream text;
        text << in.rdbuf();
        const auto json = nlohmann::json::parse(text.str(), nullptr, false);
        EXPECT_FALSE(json.is_discarded()) << "the preferences file does not parse:\n" << text.str();
        EXPECT_TRUE(json.is_object() && json.contains("values") && json["values"].is_object()) << text.str();
        return json;
    }

    /// Starts the game playing stage after stage, its output into `output`.
    pid_t Start(int seed, const std::string& output) const {
        const std::vector<std::string> args = {PD_PAINTDUEL_EXE, "--headless",       "--autoplay",
                                               "100000",         "--seed",           std::to_string(seed),
                                               "--prefs",        File("prefs.json"), "--print-live"};
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        const int error = ::posix_spawn(&pid, PD_PAINTDUEL_EXE, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        return error == 0 ? pid : -1;
    }

    /// The 1-based number of the first stage the run logged as begun, once
    /// it has (0 when the run ended or a minute passed first).
    static int FirstStage(const std::string& output, pid_t pid) {
        const std::string live = "Live at stage ";
        for (auto until = Clock::now() + std::chrono::seconds(60); Clock::now() < until;) {
            std::ifstream in(output);
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            // The first "Live at stage N " with its digits and the space after them.
            for (size_t at = s.find(live); at != std::string::npos; at = s.find(live, at + 1)) {
                const size_t first = at + live.size();
                size_t last = first;
                while (last < s.size() && s[last] >= '0' && s[last] <= '9') ++last;
                if (last > first && last - first < 9 && last < s.size() && s[last] == ' ')
                    return std::stoi(s.substr(first, last - first));
            }
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    }
};

TEST_F(RestartRunTest, TwentyKillsAtRandomMomentsLoseNeitherProgressNorSettings) {
    Write("prefs.json", R"({"version": 1, "values": {
        "MusicEnabled": {"int": 0}, "SfxEnabled": {"int": 1}, "HapticsEnabled": {"int": 0},
        "LANG": {"string": "fr-fr"}, "playerName": {"string": "Ada"}}})");
    std::mt19937 random(20241224);
    std::uniform_int_distribution<int> delayMs(0, 600);
    int stored = 0;
    std::string resumed;  // the stage each start began at, for the test's record
    for (int kill = 1; kill <= 20; ++kill) {
        SCOPED_TRACE("start " + std::to_string(kill));
        const std::string output = File("run" + std::to_string(kill) + ".log");
        const pid_t pid = Start(kill, output);
        ASSERT_GT(pid, 0);
        const int first = FirstStage(output, pid);
        // Kill it a while into its play: mid-stroke, mid-judging, mid-write of a won stage.
        if (first > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_EQ(first, stored + 1) << "the run began elsewhere than at the stored stage";
        resumed += (resumed.empty() ? "" : " ") + std::to_string(first);

        const nlohmann::json values = Prefs()["values"];
        EXPECT_EQ(values["MusicEnabled"], nlohmann::json({{"int", 0}}));
        EXPECT_EQ(values["SfxEnabled"], nlohmann::json({{"int", 1}}));
        EXPECT_EQ(values["HapticsEnabled"], nlohmann::json({{"int", 0}}));
        EXPECT_EQ(values["LANG"], nlohmann::json({{"string", "fr-fr"}}));
        EXPECT_EQ(values["playerName"], nlohmann::json({{"string", "Ada"}}));
        const int now = values.contains("Stage") ? values["Stage"]["int"].get<int>() : 0;
        EXPECT_GE(now, stored) << "the stored stage went back";
        stored = now;
    }
    RecordProperty("resumedAtStages", resumed);
    EXPECT_GT(stored, 0) << "no stage was won in twenty runs";
}

}  // namespace
}  // namespace pd::e2e
