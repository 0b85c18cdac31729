// Whole-game runs for the camera, the sound and the haptics: one won stage
// with its framings' channels, its sounds and its pulses in the trace; a
// content error for two framings of one id; the stored music switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

// The trace lines of the sounds started and the pulses played.
constexpr const char* kSound = "AudioMixer.VoiceStarted";
constexpr const char* kHaptic = "HapticsService.Played";

class FeelRunTest : public TempDirTest {
protected:
    /// Runs `script` headless with a trace; returns its lines.
    std::vector<nlohmann::json> Run(const std::string& script) {
        last = RunPaintDuel({"--headless", "--seed", "4", "--prefs", File("prefs.json"), "--trace", File("trace.jsonl"),
                             "--script", Write("script.txt", script)});
        return ReadTrace(File("trace.jsonl"));
    }
    /// The lines of `channel`, in order.
    static std::vector<nlohmann::json> Of(const std::vector<nlohmann::json>& trace, const char* channel) {
        std::vector<nlohmann::json> out;
        std::copy_if(trace.begin(), trace.end(), std::back_inserter(out),
                     [channel](const nlohmann::json& l) { return l.value("channel", "") == channel; });
        return out;
    }
    /// The frame of the first raise of `channel` with `args` (dumped), or -1.
    static long FrameOf(const std::vector<nlohmann::json>& trace, const std::string& channel, const std::string& args) {
        for (const auto& l : trace)
            if (l.value("channel", "") == channel && l["args"].dump() == args) return l["frame"].get<long>();
        return -1;
    }

    RunResult last;
};

TEST_F(FeelRunTest, AWonStageFramesEachPhaseSoundsItsResultOnceAndPulsesButtonStrokesAndSuccess) {
    const auto trace =
        Run("frames 30\n"
            "click StartGameButton\n"
            "wait 0.5\n"
            "drag 200 500 520 700 3\n"
            "click SkipStageButton\n"
            "frames 30\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;

    // The channels the camera answers, in the order of its framings: menu,
    // gameplay, then the won stage's end (a skip goes there straight).
    const long spawned = FrameOf(trace, "CameraView.CameraSpawned", "[\"CameraRig\"]");
    const long menu = FrameOf(trace, "StagesController.RequestStageSpawn", "[0,\"Stage01\"]");
    const long play = FrameOf(trace, "StagesController.StageStarted", "[0]");
    const long won = FrameOf(trace, "StagesController.StageFinished", "[0,true]");
    // Both come in the game scene's first frame, once the loading scene has handed over.
    EXPECT_GE(spawned, 1);
    EXPECT_EQ(menu, spawned);
    EXPECT_GT(play, menu);
    EXPECT_GT(won, play + 180) << "after the three-second stroke";

    // Sounds: the theme from the first frame, the start button's tap, and
    // the success fanfare once, on the sound-effects source, as the stage is won.
    std::vector<std::string> sounds;
    for (const auto& l : Of(trace, kSound)) {
        const auto& a = l["args"];  // clip, source, one-shot, muted
        sounds.push_back(a[0].get<std::string>() + " on " + a[1].get<std::string>() +
                         (a[2].get<bool>() ? " once" : " as its clip") + (a[3].get<bool>() ? " muted" : ""));
    }
    EXPECT_EQ(sounds,
              (std::vector<std::string>{"theme on MusicController as its clip", "tap_positive on SFXController once",
                                        "stage_success on SFXController once", "tap_negative on SFXController once"}));
    for (const auto& l : Of(trace, kSound))
        if (l["args"][0] == "stage_success") {
            EXPECT_EQ(l["frame"].get<long>(), won);
        }

    // Pulses: the start button's, the strokes' at most one per 0.1 s, and the
    // success; after it only the confetti's bursts.
    auto pulses = Of(trace, kHaptic);
    while (!pulses.empty() && pulses.back()["args"][0] == "MediumImpact") {
        EXPECT_GT(pulses.back()["frame"].get<long>(), won) << "confetti comes after the win";
        pulses.pop_back();
    }
    ASSERT_GE(pulses.size(), 12u);
    EXPECT_EQ(pulses.front()["args"][0], "Selection");
    EXPECT_EQ(pulses.front()["frame"].get<long>(), play);
    EXPECT_EQ(pulses.back()["args"][0], "Success");
    EXPECT_EQ(pulses.back()["frame"].get<long>(), won);
    int strokes = 0;
    for (size_t i = 1; i + 1 < pulses.size(); ++i) {
        EXPECT_EQ(pulses[i]["args"][0], "LightImpact") << i;
        ++strokes;
        if (i > 1) {
            EXPECT_GE(pulses[i]["t"].get<double>() - pulses[i - 1]["t"].get<double>(), 0.0999) << i;
        }
    }
    EXPECT_GE(strokes, 10) << "the stroke pulses while it paints";
}

TEST_F(FeelRunTest, TwoFramingsWithOneStateIdStopTheStartNamingTheFileAndTheEntry) {
    std::filesystem::copy(PD_SOURCE_CONTENT_DIR, File("content"), std::filesystem::copy_options::recursive);
    Write("content/config/CameraStateJudges.json",
          R"({"type": "CameraStateConfig", "name": "CameraStateJudges", "stateId": "Revealing",
              "clipping": [0.05, 30], "fieldOfView": 50})");
    const RunResult r =
        RunPaintDuel({"--headless", "--frames", "5", "--prefs", File("prefs.json"), "--content", File("content")});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    const std::string where = File("content") + "/config/CameraConfig.json: cameraStates[3]: state id \"Revealing\"";
    EXPECT_NE(r.output.find(where), std::string::npos) << r.output;
}

TEST_F(FeelRunTest, MusicStoredOffStartsTheThemeMutedAndItsSwitchTurnsItOnAndStoresIt) {
    Write("prefs.json", R"({"values": {"MusicEnabled": {"int": 0}}, "version": 1})");
    const auto trace =
        Run("frames 10\n"
            "click SettingsOpenButton\n"
            "wait 1\n"
            "click MusicEnabledToggle\n"
            "frames 5\n");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const auto sounds = Of(trace, kSound);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0]["args"], nlohmann::json::parse(R"(["theme","MusicController",false,true])"));
    EXPECT_EQ(FrameOf(trace, "MusicController.MusicEnabled", "[false]"),
              FrameOf(trace, "StagesController.RequestStageSpawn", "[0,\"Stage01\"]"))
        << "announced in the game scene's first frame";
    EXPECT_GT(FrameOf(trace, "MusicController.MusicEnabled", "[true]"), 60);
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](const auto& l) { return l["args"][0] == "theme"; }), 1)
        << "the theme is started once and heard from where it has got to";
    std::ifstream in(File("prefs.json"));
    const auto prefs = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(prefs["values"]["MusicEnabled"]["int"], 1);
}

}  // namespace
}  // namespace pd::e2e
