// Whole-game runs through the contest: a stage painted, revealed and judged
// to a win or a loss, the contest's content checks, renaming the player, and
// the built-in player's real rounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

/// Paints the first stage for 8 s, finishes, taps twice through the reveal
/// and waits out the judging.
const std::string kPlayStage =
    "frames 30\n"
    "click StartGameButton\n"
    "wait 0.5\n"
    "drag 200 500 520 700 8\n"
    "click PaintingFinishButton\n"
    "wait 1.5\n"
    "tap 360 640\n"
    "wait 1\n"
    "tap 360 640\n"
    "wait 8\n";

// Runs scripted games in the test's temporary folder. Every run of one test uses the same
// prefs.json, so a second run starts from what the first one stored, which is how a restart is
// played.
class ContestFlowTest : public TempDirTest {
protected:
    // Returns the trace as flat text lines and leaves the exit code and output in last. A failed
    // run can still return lines, or none, so check last.exitCode before reading anything into
    // them.
    std::vector<std::string> RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",        "--seed",           "3",
                                         "--prefs",           File("prefs.json"), "--trace",
                                         File("trace.jsonl"), "--script",         Write("script.txt", script)};
        args.insert(args.end(), extra.begin(), extra.end());
        last = RunPaintDuel(args, _dir);
        return TraceLines(File("trace.jsonl"));
    }
    // Reads the file anew on each call, so the result reflects the latest run. A missing or
    // malformed file gives a discarded value here, not an exception.
    nlohmann::json Prefs() {
        std::ifstream in(File("prefs.json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    static int Count(const std::vector<std::string>& trace, const std::string& prefix) {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test; its result adds 1 or 0.
        for (const auto& line : trace) n += line.rfind(prefix, 0) == 0;
        return n;
    }

    RunResult last;
};

TEST_F(ContestFlowTest, AForcedWinRunsTheWholeChainAndStoresTheNextStage) {
    // The preference line comes first so that it is set before the stage is played and judged.
    const auto trace = RunScript("pref int debug_forceWin 1\n" + kPlayStage);
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // Entries are compared as line starts. "lemon_" therefore accepts whichever of the lemon's
    // paintings was picked, while the entries with complete arguments fix those too.
    std::vector<std::string> chain = {
        "PaintingController.PaintingFinished []",
        "RevealingController.RevealingStarted []",
        "EnemyController.RequestTextureApply [\"lemon_",
        "RevealingController.RevealingFinished []",
        "JudgesController.JudgingStarted []",
    };
    // Adds the judges 0 to 4 in turn, from "JudgeDecided [0,true]" to "JudgeDecided [4,true]", so
    // they must decide in index order.
    for (int i = 0; i < 5; ++i) chain.push_back("JudgesController.JudgeDecided [" + std::to_string(i) + ",true]");
    chain.push_back("JudgesController.JudgingFinished [[true,true,true,true,true]]");
    chain.push_back("StagesController.StageFinished [0,true]");
    EXPECT_TRUE(InOrder(trace, chain));
    // InOrder lets other lines stand between the wanted ones and would miss a repeated decision;
    // the count rules that out.
    EXPECT_EQ(Count(trace, "JudgesController.JudgeDecided"), 5);
    EXPECT_TRUE(InOrder(trace, {"StagesController.StageFinished [0,true]",
                                "CharactersController.RequestSpawnWinningCharacter [\"PlayerCharacter\"]"}));
    // The index of the next stage is stored, not that of the one won: winning stage 0 leaves 1.
    EXPECT_EQ(Prefs()["values"]["Stage"]["int"], 1);
}

TEST_F(ContestFlowTest, AForcedLossStoresNothingAndContinuingReplaysTheSameItem) {
    const auto trace = RunScript("pref int debug_forceFail 1\n" + kPlayStage +
                                 "wait 1.5\n"
                                 "click ContinueButton\n"
                                 "frames 3\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // Spawn requests are matched after the Continue click, so the one made at the start of the
    // game cannot satisfy them.
    EXPECT_TRUE(InOrder(trace, {"JudgesController.JudgingFinished [[false,false,false,false,false]]",
                                "StagesController.StageFinished [0,false]",
                                "CharactersController.RequestSpawnWinningCharacter [\"EnemyCharacter\"]",
                                "ContinueButton.RequestNextStage []", "StagesController.RequestStageSpawn [0,",
                                "DisplayController.DisplayItemSpawnRequested [\"ItemLemon\"]"}));
    // One request comes from the start of the game and one from Continue, both for index 0. The
    // prefix stops at the comma to leave the stage's name open.
    EXPECT_EQ(Count(trace, "StagesController.RequestStageSpawn [0,"), 2);
    const auto prefs = Prefs();
    // The key must be missing altogether; a stored 0 would also replay the first stage but would
    // mean that a loss had written something.
    EXPECT_FALSE(prefs["values"].contains("Stage")) << prefs.dump();
}

TEST_F(ContestFlowTest, TheNameTypedInTheMainMenuIsStoredAndShownAfterARestart) {
    // The click on the field gives it the focus that the typed text needs, and the name is sent
    // only when the button is clicked.
    auto trace = RunScript(
        "frames 30\n"
        "click NameInputField\n"
        "type \"Ada Lovelace\"\n"
        "click CharacterChangeNameButton\n"
        "frames 3\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_TRUE(InOrder(trace, {"CharactersController.PlayerNameChanged [\"Player\"]",
                                "CharacterChangeNameButton.ChangeNameRequested [\"Ada Lovelace\"]",
                                "CharactersController.PlayerNameChanged [\"Ada Lovelace\"]"}));
    EXPECT_EQ(Prefs()["values"]["playerName"]["string"], "Ada Lovelace");

    // A restart starts from the stored name; an empty field renames to nothing.
    trace = RunScript("frames 30\nclick CharacterChangeNameButton\nframes 3\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // The first entry shows the stored name being announced at start, before the click sends the
    // empty text of the untouched field.
    EXPECT_TRUE(InOrder(trace, {"CharactersController.PlayerNameChanged [\"Ada Lovelace\"]",
                                "CharacterChangeNameButton.ChangeNameRequested [\"\"]",
                                "CharactersController.PlayerNameChanged [\"\"]"}));
    EXPECT_EQ(Prefs()["values"]["playerName"]["string"], "");
}

TEST_F(ContestFlowTest, ContestContentOutsideItsBoundsStopsTheStartNamingFileAndField) {
    // Each case replaces one field of one config file. The message is the text expected right
    // after the file's path, and may be just its beginning.
    struct Case {
        const char* file;
        const char* field;
        const char* value;  // JSON
        const char* message;
    } cases[] = {
        {"EnemyConfig", "enemyNames", "[]", "enemyNames: must hold at least one entry"},
        {"ItemApple", "enemyPaintings", "[]", "enemyPaintings: must hold at least one entry"},
        {"JudgesConfig", "judgingTimings", "[]", "judgingTimings: must hold 1 to 6 entries, has 0"},
        {"JudgesConfig", "judgingTimings", "[1, 2, 3, 4, 5, 6, 7]", "judgingTimings: must hold 1 to 6 entries, has 7"},
        {"JudgesConfig", "judgingTimings", "[1, -2, 3]", "judgingTimings: entry 1 must be a finite time of at least 0"},
        {"JudgesConfig", "judgingTimings", "[1, 1e39]", "judgingTimings[1]:"},
        {"RevealingConfig", "rotateSpeed", "-1", "rotateSpeed: must not be negative"},
        {"CharactersConfig", "playerCharacter", "\"NoSuchTemplate\"", "playerCharacter: no template named"},
    };
    namespace fs = std::filesystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + "." + c.field + " = " + c.value);
        // Each case starts from a fresh copy; otherwise the previous case's bad field would still
        // be there and could cause the error by itself.
        fs::remove_all(File("content"));
        fs::copy(PD_SOURCE_CONTENT_DIR, File("content"), fs::copy_options::recursive);
        const std::string path = File("content") + "/config/" + c.file + ".json";
        std::ifstream in(path);
        // The ordered variant keeps the fields in the file's own order when it is written back, so
        // nothing but the replaced value moves.
        auto json = nlohmann::ordered_json::parse(in);
        // The value is parsed as JSON, so "[]" becomes an empty array and not a string. 1e39
        // passes here as a double, though it is beyond float's limit of about 3.4e38.
        json[c.field] = nlohmann::ordered_json::parse(c.value);
        std::ofstream(path) << json.dump(2);
        const RunResult r =
            RunPaintDuel({"--headless", "--frames", "5", "--prefs", File("prefs.json"), "--content", File("content")});
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find(path + ": " + c.message), std::string::npos) << r.output;
    }
    // All cases share this preferences path and nothing deletes it between them, so one check at
    // the end covers every run.
    EXPECT_FALSE(fs::exists(File("prefs.json"))) << "no scene ran";
}

TEST_F(ContestFlowTest, AutoplayPlaysTwentyStagesThroughRevealAndJudgingWithWinsAndLosses) {
    const RunResult r = RunPaintDuel({"--headless", "--autoplay", "20", "--seed", "1", "--prefs", File("prefs.json"),
                                      "--trace", File("trace.jsonl")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto trace = TraceLines(File("trace.jsonl"));
    // A skipped stage would end without reveal or judging, and the counts below rely on both
    // happening in every stage.
    EXPECT_EQ(Count(trace, "SkipStageButton.SkipRequested"), 0) << "no skip in its round";
    EXPECT_EQ(Count(trace, "RevealingController.RevealingFinished"), 20);
    // Five judges decide in each of the 20 stages, which makes 100.
    EXPECT_EQ(Count(trace, "JudgesController.JudgeDecided"), 100);
    EXPECT_EQ(Count(trace, "JudgesController.JudgingFinished"), 20);
    int wins = 0, losses = 0;
    for (const auto& line : trace) {
        if (line.rfind("StagesController.StageFinished ", 0) != 0) continue;
        // The arguments are the stage index and the result, as in "[3,true]", so the ending tells
        // a win from a loss.
        wins += line.find(",true]") != std::string::npos;
        losses += line.find(",false]") != std::string::npos;
    }
    EXPECT_EQ(wins + losses, 20);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    // The run starts without stored preferences, at stage 0, and a loss does not advance it. With
    // 12 wins and 8 losses, for example, 12 would be stored.
    EXPECT_EQ(Prefs()["values"]["Stage"]["int"], wins) << "each win stores the next stage";
    // Two strokes in each of 20 stages give 40; more are accepted.
    EXPECT_GE(Count(trace, "PaintingController.IsPaintingChanged [true]"), 40) << "two strokes a stage";
}

}  // namespace
}  // namespace pd::e2e
