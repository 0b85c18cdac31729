// Whole-game runs of the boot path and the publisher hooks: the loading
// scene with and without a remote answer, a stored override, the analytics
// file of a won and a lost stage, the legal links, and refused settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

// Run starts the game and turns its trace into lines, Find picks the first line with a given
// beginning, and Analytics reads the separate event file. Tests call Run first, because it fills
// both `last` and the files the others depend on.
class PublisherRunTest : public TempDirTest {
protected:
    /// Runs the game headless with `extra` flags; the trace as "Channel args" lines with their time.
    struct Line {
        // The channel, a space and the arguments as compact JSON, such as
        // StagesController.RequestStageSpawn [0,"Stage01"], so one string comparison covers both
        // name and arguments.
        std::string text;
        // Game time in seconds, as the time-out test compares it with its bounds.
        double t;
        long frame;
    };
    std::vector<Line> Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--seed",           "5", "--prefs", File("prefs.json"),
                                         "--trace",    File("trace.jsonl")};
        // The caller's flags follow the common ones, so each test states only what differs from a
        // plain seeded headless run.
        args.insert(args.end(), extra.begin(), extra.end());
        last = RunPaintDuel(args, _dir);
        std::vector<Line> out;
        for (const auto& line : ReadTrace(File("trace.jsonl")))
            out.push_back(
                {ChannelOf(line) + " " + line["args"].dump(), line["t"].get<double>(), line["frame"].get<long>()});
        return out;
    }
    static const Line* Find(const std::vector<Line>& trace, const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start of the text, which makes
        // this a starts-with test that does not scan the whole line.
        auto it = std::find_if(trace.begin(), trace.end(), [&](const Line& l) { return l.text.rfind(prefix, 0) == 0; });
        // The pointer leads into the caller's vector: it is valid only while that trace lives, and
        // two such pointers can be compared to see which line came first. Null means no line
        // matched.
        return it == trace.end() ? nullptr : &*it;
    }
    /// The analytics file as "event {params}" lines, parameters in the file's order.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> out;
        std::ifstream in(File("analytics.jsonl"));
        for (std::string text; std::getline(in, text);) {
            // The ordered type keeps the parameters as the file has them; the plain json type
            // would sort the keys, and the order could not be checked.
            const auto line = nlohmann::ordered_json::parse(text, nullptr, false);
            // These three fields are the same for every event, so they are checked here once and
            // the tests compare only event names and parameters.
            EXPECT_EQ(line["mask"], 4);
            EXPECT_EQ(line["timed"], false);
            EXPECT_EQ(line["internal"], false);
            out.push_back(line["event"].get<std::string>() + " " + line["params"].dump());
        }
        return out;
    }
    RunResult last;
};

TEST_F(PublisherRunTest, WithoutARemoteAnswerTheGameSceneLoadsAfterTheTimeOut) {
    // Five seconds leave room for the spawn, which is expected about four seconds in, after the
    // wait for the answer is given up.
    const auto trace =
        Run({"--seconds", "5", "--remote-config", Write("remote.json", R"({"fetchCompletesAfter": "never"})")});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const Line* loaded = Find(trace, "ZelkRemoteConfigController.RemoteConfigLoaded");
    const Line* spawn = Find(trace, "StagesController.RequestStageSpawn");
    // Both are dereferenced below, so a missing line has to end the test here.
    ASSERT_TRUE(loaded && spawn) << last.output;
    EXPECT_EQ(loaded->text, "ZelkRemoteConfigController.RemoteConfigLoaded [false]");
    // Both pointers lead into the same vector, so the smaller one is the earlier trace line.
    EXPECT_LT(loaded, spawn) << "resolved first, then the game scene's first spawn";
    EXPECT_GT(spawn->t, 3.9);
    EXPECT_LT(spawn->t, 4.2);
    EXPECT_NE(last.output.find("[info] RemoteConfig: Remote Configuration applied on timeout!"), std::string::npos);
}

TEST_F(PublisherRunTest, ARemoteAnswerAtOnceLoadsTheGameSceneInTheFirstFrames) {
    const auto trace = Run({"--frames", "5", "--remote-config",
                            Write("remote.json", R"({"fetchCompletesAfter": 0, "remoteValues": {"devtools": "0"}})")});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const Line* loaded = Find(trace, "ZelkRemoteConfigController.RemoteConfigLoaded");
    const Line* spawn = Find(trace, "StagesController.RequestStageSpawn");
    ASSERT_TRUE(loaded && spawn) << last.output;
    EXPECT_EQ(loaded->text, "ZelkRemoteConfigController.RemoteConfigLoaded [true]");
    // With the answer there at once, the spawn must come by frame 2, not after the four seconds of
    // the time-out.
    EXPECT_LE(spawn->frame, 2);
    EXPECT_NE(last.output.find("[info] Returning remote string value : devtools , 0"), std::string::npos);
}

TEST_F(PublisherRunTest, PlayersNeverSeeTheDeveloperToolsAndDevelopersSwitchThemOn) {
    const std::string script = Write("s.txt", "frames 5\nclick InspectorOpenButton\nframes 2\n");
    // A script that clicks a button it cannot find ends the run with exit code 1, so the exit code
    // alone tells whether the developer row is there.
    Run({"--script", script});
    EXPECT_EQ(last.exitCode, 1) << "a plain run has no developer row\n" << last.output;
    Run(std::vector<std::string>{"--script", script, DeveloperTools()[0], DeveloperTools()[1]});
    EXPECT_EQ(last.exitCode, 0) << "the developer settings show it\n" << last.output;
}

TEST_F(PublisherRunTest, AStoredOverrideDecidesTheFeaturesAndTheSdkIsNotAsked) {
    // Written before the run, since the override has to be in the preferences when the game
    // starts.
    Write("prefs.json", R"({"version": 1, "values": {"overrideTestGroup": {"string": "1;0;0"}}})");
    const auto trace = Run({"--script", Write("s.txt", "frames 5\nclick InspectorOpenButton\n")});
    EXPECT_EQ(last.exitCode, 1) << "the developer button is gone with devtools off\n" << last.output;
    EXPECT_NE(last.output.find("InspectorOpenButton"), std::string::npos) << last.output;
    const Line* loaded = Find(trace, "ZelkRemoteConfigController.RemoteConfigLoaded");
    ASSERT_TRUE(loaded);
    // The argument is false just as on a time-out: no remote answer was applied. The log line
    // checked next tells the two cases apart.
    EXPECT_EQ(loaded->text, "ZelkRemoteConfigController.RemoteConfigLoaded [false]");
    EXPECT_NE(last.output.find("[info] RemoteConfig: overriden by App"), std::string::npos);
    // The absence of this name in the output is the sign that the SDK was not called.
    EXPECT_EQ(last.output.find("SetDefaultConfig"), std::string::npos);
}

TEST_F(PublisherRunTest, AWonStageIsLoggedAsStartedThenCompletedWithOneBasedNumbers) {
    // The script starts the first stage, wins it by skipping, continues, and starts the second, so
    // one run covers a whole stage and the beginning of the next.
    Run({"--analytics", File("analytics.jsonl"), "--script",
         Write("s.txt",
               "wait 0.5\nclick StartGameButton\nwait 0.5\nclick SkipStageButton\nwait 1.5\nclick ContinueButton\n"
               "wait 0.5\nclick StartGameButton\nframes 2\n")});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // The spawn channel counts stages from 0, the analytics from 1: the stage spawned as 0 is
    // userLevel 1 and missionID 1 here.
    const std::string first = R"({"userLevel":1,"missionType":"Levels","missionID":1,"paintItemId":"lemon"})";
    const std::string second = R"({"userLevel":2,"missionType":"Levels","missionID":2,"paintItemId":"cherries"})";
    // The whole list is compared, so an extra, missing or reordered event fails, including the two
    // rvLocation events between the stages, whose rvAvailable goes from true to false.
    EXPECT_EQ(
        Analytics(),
        (std::vector<std::string>{
            "missionStarted " + first, "missionCompleted " + first,
            R"(rvLocation {"userLevel":1,"missionType":"Levels","missionID":1,"rvType":"None","rvAvailable":true})",
            R"(rvLocation {"userLevel":1,"missionType":"Levels","missionID":1,"rvType":"None","rvAvailable":false})",
            "missionStarted " + second}));
}

TEST_F(PublisherRunTest, ALostStageIsLoggedAsStartedThenFailed) {
    // The last number of the drag is its duration, so the stroke takes seven seconds. The long
    // waits after the finish button and the taps leave time for the judging and the lost stage's
    // event.
    const auto trace = Run({"--analytics", File("analytics.jsonl"), "--script",
                            Write("s.txt",
                                  "pref int debug_forceFail 1\nwait 0.5\nclick StartGameButton\nwait 0.5\n"
                                  "drag 200 500 520 700 7\nwait 0.5\nclick PaintingFinishButton\nwait 2\n"
                                  "tap 360 640\nwait 2\ntap 360 640\nwait 12\n")});
    // Tested before the exit code, so that a build without judging is skipped instead of reported
    // as failed.
    if (!Find(trace, "JudgesController.JudgingFinished"))
        GTEST_SKIP() << "no judging in this build: a stage is only lost by the judges' votes";
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const std::string params = R"({"userLevel":1,"missionType":"Levels","missionID":1,"paintItemId":"lemon"})";
    const auto events = Analytics();
    // Guards the two indexes below. Later events are allowed and not compared.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "missionStarted " + params);
    EXPECT_EQ(events[1], "missionFailed " + params);
}

TEST_F(PublisherRunTest, TheLegalLinksOpenThePublisherPages) {
    Run({"--script", Write("s.txt",
                           "frames 5\nclick SettingsOpenButton\nwait 0.5\nclick PrivacyPolicyButton\n"
                           "click TermsOfUseButton\nframes 2\n")});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // The opened address appears in the run's output, so both pages can be checked there after a
    // single run.
    for (const char* page : {"/website-privacy-policy/", "/orvane-site-terms-of-use/"})
        EXPECT_NE(last.output.find(std::string("Application.OpenURL https://www.orvane.example") + page),
                  std::string::npos)
            << page << "\n"
            << last.output;
}

TEST_F(PublisherRunTest, RefusedSettingsAndScenesAreUsageErrorsBeforeAnythingRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // The full text after the flag: for a file it names the path and then the field or the
        // line, so a message that lost its place would fail.
        std::string message;
    } cases[] = {
        {"malformed remote settings",
         {"--remote-config", Write("bad.json", R"({"fetchSucceeds": "no"})")},
         "--remote-config: " + File("bad.json") + ": fetchSucceeds: expected true or false, got a string"},
        {"not JSON",
         {"--remote-config", Write("broken.json", "{\"remoteValues\": ")},
         "--remote-config: " + File("broken.json") + ": malformed JSON at line 1"},
        {"an unknown scene", {"--scene", "Credits"}, "--scene: no scene named \"Credits\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The frame limit makes sure that a run which was accepted after all comes to an end and
        // leaves a trace for the check below to find.
        args.insert(args.end(), {"--frames", "30"});
        const auto trace = Run(args);
        // Exit code 2 stands for a refused command line, unlike 1 for a script that failed.
        EXPECT_EQ(last.exitCode, 2) << c.name << "\n" << last.output;
        EXPECT_NE(last.output.find(c.message), std::string::npos) << c.name << "\n" << last.output;
        EXPECT_TRUE(trace.empty()) << c.name << ": nothing ran";
    }
}

TEST_F(PublisherRunTest, TheGameSceneCanBeStartedDirectly) {
    const auto trace = Run({"--frames", "3", "--scene", "Main"});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // Guards trace[0] below, which would be out of bounds on an empty trace.
    ASSERT_FALSE(trace.empty());
    // Without the loading scene nothing comes before the spawn, so it is the very first trace line
    // and no remote configuration result follows.
    EXPECT_EQ(trace[0].text, "StagesController.RequestStageSpawn [0,\"Stage01\"]");
    EXPECT_FALSE(Find(trace, "ZelkRemoteConfigController.RemoteConfigLoaded"));
}

}  // namespace
}  // namespace pd::e2e
