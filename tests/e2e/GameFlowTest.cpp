// Whole-game runs of the "Main" scene through the command line: the first
// spawn, content errors, the back key, starting a stage, and a painting
// session that ends in a snapshot and a finish.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

// Runs the game in the test's temporary folder, so that files it writes to relative paths, such as
// the painting snapshot, land there and are removed with it. The outcome of the latest run stays
// in last.
class GameFlowTest : public TempDirTest {
protected:
    /// Runs a script and returns the trace as "Channel[@Object] args" lines.
    std::vector<std::string> RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",        "--seed",           "3",
                                         "--prefs",           File("prefs.json"), "--trace",
                                         File("trace.jsonl"), "--script",         Write("script.txt", script)};
        // Extra arguments go after the fixed ones; the painting session uses this to pass the
        // developer tools.
        args.insert(args.end(), extra.begin(), extra.end());
        // The exit code is not checked here, so each test has to assert it before it trusts the
        // returned lines.
        last = RunPaintDuel(args, _dir);
        return TraceLines(File("trace.jsonl"));
    }

    RunResult last;
};

TEST_F(GameFlowTest, TheFirstTickSpawnsTheStoredStageWithTheFirstConfig) {
    const RunResult r = RunPaintDuel(
        {"--headless", "--frames", "5", "--seed", "1", "--prefs", File("prefs.json"), "--trace", File("t.jsonl")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> lines;
    // Gives the same "Channel[@Object] args" form as RunScript, so the entries below can be
    // compared as whole strings.
    for (const auto& line : ReadTrace(File("t.jsonl"))) lines.push_back(ChannelOf(line) + " " + line["args"].dump());
    ASSERT_GE(lines.size(), 3u);
    // The loading scene's remote answer and the language of its texts come first (content/sdk.json completes
    // the fetch at once), then the game scene's first tick.
    ASSERT_GE(lines.size(), 4u);
    // These four are compared by position and in full, so an additional channel raised before the
    // first stage request fails the test. The later lines are checked only for their order.
    EXPECT_EQ(lines[0], "PublisherSdk.RemoteFetchCompleted [true]");
    EXPECT_EQ(lines[1], "ZelkRemoteConfigController.RemoteConfigLoaded [true]");
    EXPECT_EQ(lines[2], "TranslationController.LanguageChanged [\"en-us\"]");
    EXPECT_EQ(lines[3], "StagesController.RequestStageSpawn [0,\"Stage01\"]");
    EXPECT_TRUE(InOrder(lines, {"StagesController.RequestStageSpawn [0,\"Stage01\"]",
                                "DisplayController.DisplayItemSpawnRequested [\"ItemLemon\"]",
                                "PaintingCanvasSpawnerView.CanvasSpawned [\"PlayerCanvas\"]",
                                "StagesController.StageProgressChanged [0]"}));
    // Checked apart from the chain above because the window's place among those lines is left
    // open.
    EXPECT_TRUE(InOrder(lines, {"Window.Opened@MainMenuWindow"}));
}

TEST_F(GameFlowTest, ABrokenConfigFileGivesOneMessagePerProblemAndExitCodeThree) {
    std::filesystem::copy(PD_SOURCE_CONTENT_DIR, File("content"), std::filesystem::copy_options::recursive);
    // One file carries three unrelated problems: a value of the wrong type, a reference to a stage
    // that does not exist and a field the type does not have.
    Write("content/config/Broken.json",
          R"({"type": "StagesSet", "name": "Broken", "setId": 5, "stages": ["NoSuchStage"], "colour": 1})");
    const RunResult r =
        RunPaintDuel({"--headless", "--frames", "5", "--prefs", File("prefs.json"), "--content", File("content")});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    const std::string file = File("content") + "/config/Broken.json";
    // All three messages are looked for in the output of the same run, so the loader has to carry
    // on after the first problem in a file.
    for (const std::string& m :
         {file + ": setId: expected a string, got an integer", file + ": stages[0]: no asset named \"NoSuchStage\"",
          file + ": colour: unknown field of StagesSet"})
        EXPECT_NE(r.output.find(m), std::string::npos) << "missing: " << m << "\n" << r.output;
    // The file would be there if a scene had started and stored its preferences, so its absence
    // shows that the content check comes before any scene.
    EXPECT_FALSE(std::filesystem::exists(File("prefs.json"))) << "no scene ran";
}

TEST_F(GameFlowTest, TheBackKeyOpensAndClosesTheQuitWindow) {
    // The same key is pressed twice, and the frames between give the window time to open before
    // the second press has to close it.
    const auto trace = RunScript("frames 3\nkey Escape\nframes 3\nkey Escape\nframes 3\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_TRUE(
        InOrder(trace, {"PhysicalButtonController.ButtonPressed [\"Escape\"]", "Window.Opened@QuitGameWindow",
                        "PhysicalButtonController.ButtonPressed [\"Escape\"]", "Window.Closed@QuitGameWindow"}));
}

TEST_F(GameFlowTest, TheStartButtonStartsTheStageAndSwapsTheScreens) {
    const auto trace = RunScript("wait 0.5\nclick StartGameButton\nframes 3\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // Three separate orders are checked instead of one chain, since it does not matter whether the
    // gameplay window opens before or after the main menu closes.
    EXPECT_TRUE(InOrder(trace, {"StartGameButton.RequestGameStart []", "StagesController.StageStarted [0]"}));
    EXPECT_TRUE(InOrder(trace, {"StartGameButton.RequestGameStart []", "Window.Opened@GameplayWindow"}));
    EXPECT_TRUE(InOrder(trace, {"StagesController.StageStarted [0]", "Window.Closed@MainMenuWindow"}));
}

/// Whether some pixel within `r` of (x, y) is close to `want`.
bool ColourNear(const Texture& t, int x, int y, int r, Color32 want) {
    // Searches a square of 2r + 1 pixels a side, so r = 8 looks at 289 pixels and r = 0 at just
    // the one given. Callers must keep the square inside the texture.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            Color32 c = t.GetPixel(x + dx, y + dy);
            // Each of red, green and blue may differ by up to 23, which leaves room for blending
            // at a stroke's edge; alpha is not compared.
            if (std::abs(c.r - want.r) < 24 && std::abs(c.g - want.g) < 24 && std::abs(c.b - want.b) < 24) return true;
        }
    return false;
}

TEST_F(GameFlowTest, APaintingSessionPaintsBothColoursSnapsAndFinishes) {
    // The snapshot folder is created beforehand, relative to the folder the game runs in, so that
    // the files can be listed afterwards.
    std::filesystem::create_directories(File("Assets/_Game/Art/Textures/EnemyPaintings"));
    // The second drag must wait until the new colour has been picked up, hence the pause after the
    // click on the blob. The snapshot is taken before the finish, which closes the gameplay
    // window.
    const auto trace = RunScript(
        "frames 30\n"
        "click StartGameButton\n"
        "wait 0.5\n"
        "drag 200 500 520 700 8\n"  // hold and drag: the first colour
        "wait 0.5\n"
        "click PaintBlob1\n"
        "wait 0.8\n"
        "drag 520 700 250 800 4\n"  // the second colour
        "click PaintingSaveAsTextureButton\n"
        "click PaintingFinishButton\n"
        "frames 5\n",
        DeveloperTools());
    ASSERT_EQ(last.exitCode, 0) << last.output;
    // The strokes each need a true and then a false, with the colour change between them. "[[0.3"
    // is the start of the green's red part, 77 / 255 = 0.302, and leaves the remaining digits
    // open.
    EXPECT_TRUE(InOrder(trace, {
                                   "StartGameButton.RequestGameStart []",
                                   "StagesController.StageStarted [0]",
                                   "PaintingController.IsPaintingChanged [true]",
                                   "PaintingController.IsPaintingChanged [false]",
                                   "PaintColorView.RequestColorSelect [\"ColorLeafGreen\"]",
                                   "PaintingController.ColorChanged [[0.3",
                                   "PaintColorView.PaintTouched",
                                   "PaintingController.IsPaintingChanged [true]",
                                   "PaintingController.IsPaintingChanged [false]",
                                   "PaintingFinishButtonView.FinishPaintingRequested []",
                                   "PaintingController.PaintingFinished []",
                                   "Window.Closed@GameplayWindow",
                               }));

    std::vector<std::filesystem::path> snaps;
    for (auto& e : std::filesystem::directory_iterator(File("Assets/_Game/Art/Textures/EnemyPaintings")))
        snaps.push_back(e.path());
    // One click on the save button must give exactly one file; this also makes it valid to use
    // snaps[0] below.
    ASSERT_EQ(snaps.size(), 1u) << last.output;
    // The name must begin with the painted item, the first stage's lemon; what follows is not
    // checked.
    EXPECT_EQ(snaps[0].filename().string().rfind("EnemyPainting_lemon_", 0), 0u);
    std::string err;
    auto snap = Texture2D::LoadFromFile(snaps[0].string(), &err);
    ASSERT_NE(snap, nullptr) << err;
    // The pixel positions below are worked out for a width of 512, so the test stops here if the
    // size differs.
    ASSERT_EQ(snap->width(), 512);
    // The tool starts at the canvas centre and moves 1.2 canvas units per
    // screen height of drag, clamped to ±0.26 on a 0.55 canvas; uv = 0.5 + p / 0.55.
    const Color32 yellow{250, 214, 51, 255}, green{77, 168, 56, 255}, white{255, 255, 255, 255};
    // On a screen 1280 high, half the first drag is 160 by 100 pixels, or 0.15 by 0.094 canvas
    // units. That gives uv 0.773, 0.670 and, times 512, pixel 395, 343.
    EXPECT_TRUE(ColourNear(*snap, 395, 343, 8, yellow)) << "middle of the first stroke";
    // The second stroke goes on from where the first ended, at 0.26 (clamped from 0.3) and 0.1875.
    // Sixty percent of its drag adds -162 by 60 pixels, or -0.152 by 0.056 units, reaching 0.108,
    // 0.244 and so pixel 356, 483.
    EXPECT_TRUE(ColourNear(*snap, 356, 483, 10, green)) << "middle of the second stroke";
    // Radius 0 tests these exact pixels. They lie away from both strokes, so paint there would
    // mean that the canvas was marked outside the tool's path.
    for (auto [x, y] : {std::pair{60, 60}, std::pair{450, 60}, std::pair{60, 450}, std::pair{256, 150}})
        EXPECT_TRUE(ColourNear(*snap, x, y, 0, white)) << "untouched at " << x << "," << y;
}

}  // namespace
}  // namespace pd::e2e
