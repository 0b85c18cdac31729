// The script player frame by frame, driven like the headless loop drives
// it: Prepare, the stop checks, then one Poll per frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/paintduel/ScriptPlayer.h"
#include "engine/app/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/InputField.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

using Frames = std::vector<std::string>;

// Plays short scripts and writes each frame's input as a line of text, with a dash for a frame
// without input, so that an expected list reads as a timeline. Prepare carries out the commands
// that need no frame and settles whether the run ends; if it goes on, Poll hands over one frame of
// input. CommandStartFrame then tells in which frame, counted from 1, a command began. The log
// sink and preferences of the fixture stand in for the global ones, so the tests can read back
// what a script logged or stored.
std::string Describe(const RawInput& raw) {
    std::string s;
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
    for (const auto& e : raw.pointerEvents) {
        const char* kind = e.type == RawInput::PointerEventType::Down   ? "down"
                           : e.type == RawInput::PointerEventType::Move ? "move"
                                                                        : "up";
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %g,%g", kind, e.position.x, e.position.y);
        add(buf);
    }
    for (KeyCode k : raw.keysDown) add("key+ " + std::string(KeyCodeName(k)));
    for (KeyCode k : raw.keysUp) add("key- " + std::string(KeyCodeName(k)));
    for (unsigned cp : raw.typedText) add("char " + std::to_string(cp));
    return s.empty() ? "-" : s;
}

class ScriptPlayerTest : public ::testing::Test {
protected:
    // Both calls register pointers to members of this fixture in global state, so TearDown has to
    // take them out again before the members are destroyed.
    void SetUp() override {
        Log::AddSink(&_log);
        PlayerPrefs::Use(&_prefs);
    }
    void TearDown() override {
        PlayerPrefs::Use(nullptr);
        Log::RemoveSink(&_log);
    }

    ScriptPlayer Make(const std::string& text, float dt = 0.1f) {
        std::vector<std::string> errors;
        auto script = InputScript::Parse(text, "s.txt", &errors);
        EXPECT_TRUE(script) << (errors.empty() ? "" : errors[0]);
        // After a parse error the test is already marked as failed, but a player must still be
        // returned, so it gets an empty script.
        return ScriptPlayer(script ? std::move(*script) : InputScript(), dt);
    }

    /// The input of every frame until the player is done, as a headless run
    /// with no frame limit would play it. `onFrame` runs before each Prepare.
    Frames Play(ScriptPlayer& player, const std::function<void(long)>& onFrame = {}) {
        Frames frames;
        // The limit of 1000 frames ends the loop even if a script never finishes.
        while (frames.size() < 1000) {
            // framesPolled counts the frames already played, so the one about to start is one
            // more.
            if (onFrame) onFrame(player.framesPolled() + 1);
            player.Prepare();
            // Checked between Prepare and Poll, so the frame in which the player stops adds
            // nothing to the list.
            if (player.finished() || player.quitRequested() || player.failed()) break;
            RawInput raw;
            player.Poll(raw);
            frames.push_back(Describe(raw));
        }
        return frames;
    }

    CaptureLogSink _log;
    MemoryPreferencesStore _prefs;
};

TEST_F(ScriptPlayerTest, PointerKeyAndWaitCommandsFrameByFrame) {
    auto player = Make(
        "down 10 20\n"
        "move 30 40\n"
        "up\n"
        "tap 5 6\n"
        "key A\n"
        "frames 2\n"
        "wait 0.25\n"  // 2.5 frames at dt 0.1: 3 frames
        "tap 7 8\n");
    // The up command has no position and repeats the last one, 30, 40. The key is released in
    // frame 7, which is already the first of the two frames waited, so five waiting frames show
    // just four dashes.
    EXPECT_EQ(Play(player), (Frames{"down 10,20", "move 30,40", "up 30,40", "down 5,6", "up 5,6", "key+ A", "key- A",
                                    "-", "-", "-", "-", "down 7,8", "up 7,8"}));
    // Commands are counted from 0 and frames from 1. The tap at index 3 takes frames 4 and 5, so
    // the key starts in 6.
    const long expectedStarts[] = {1, 2, 3, 4, 6, 7, 9, 12};
    for (size_t i = 0; i < std::size(expectedStarts); ++i)
        EXPECT_EQ(player.CommandStartFrame(i), expectedStarts[i]) << "command " << i;
    // An index beyond the script gives -1, as does a command that was never reached.
    EXPECT_EQ(player.CommandStartFrame(99), -1);
}

TEST_F(ScriptPlayerTest, DragMovesLinearlyOverItsDurationThenLiftsOnTheNextFrame) {
    auto player = Make(
        "drag 0 0 90 30 0.3\n"   // 3 moves
        "drag 5 5 6 6 0\n"       // no duration: still one move
        "drag 1 1 2 2 0.01\n");  // under one frame: one move
    // The first drag has 0.3 / 0.1 = 3 moves, each a third of the way and the last exactly on the
    // target. With the down and the up it takes 5 frames, so the next one starts in frame 6.
    EXPECT_EQ(Play(player), (Frames{"down 0,0", "move 30,10", "move 60,20", "move 90,30", "up 90,30",  //
                                    "down 5,5", "move 6,6", "up 6,6",                                  //
                                    "down 1,1", "move 2,2", "up 2,2"}));
    EXPECT_EQ(player.CommandStartFrame(1), 6);
    EXPECT_EQ(player.CommandStartFrame(2), 9);
}

TEST_F(ScriptPlayerTest, WaitRoundsUpToWholeFramesWithoutAddingOneForFloatError) {
    struct Case {
        double seconds;
        float dt;
        long frames;
    };
    // 0.25 s at 0.1 is 2.5 frames and becomes 3, while 1 s at the float nearest to 1/60 must be
    // 60, not 61. Zero seconds take no frame. The count for 1e300 s would not fit a long, so it
    // stops at 1000000000000000.
    const Case cases[] = {
        {1.0, 1.0f / 60.0f, 60}, {0.5, 1.0f / 60.0f, 30}, {0.1, 0.1f, 1},
        {0.3, 0.1f, 3},          {0.25, 0.1f, 3},         {0.01, 1.0f / 60.0f, 1},
        {0.0, 1.0f / 60.0f, 0},  {2.0, 1.0f / 3.0f, 6},   {1e300, 0.01f, 1000000000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptPlayer::FramesFor(c.seconds, c.dt), c.frames) << c.seconds << " s at dt " << c.dt;

    // The wait fills frames 1 to 60, so the tap goes down in 61.
    auto player = Make("wait 1\ntap 1 1\n", 1.0f / 60.0f);
    Play(player);
    EXPECT_EQ(player.CommandStartFrame(1), 61);
}

TEST_F(ScriptPlayerTest, PrefsApplyAtOnceBetweenFramesAndQuitStopsBeforeTheNextFrame) {
    auto player = Make(
        "pref int Stage 4\n"
        "frames 2\n"
        "pref string playerName Ann\n"
        "pref delete Stage\n"
        "quit\n"
        "frames 5\n");
    std::vector<std::string> seen;  // the store at the start of each frame
    // The callback runs before Prepare. That is why there is a third entry, still with the old
    // values, although frame 3 is never polled.
    Frames frames = Play(player, [&](long frame) {
        seen.push_back(std::to_string(frame) + ":" + std::to_string(_prefs.GetInt("Stage", -1)) + "," +
                       _prefs.GetString("playerName", "?"));
    });
    EXPECT_EQ(frames, (Frames{"-", "-"}));
    // Before frame 1 nothing had run; frame 1 and 2 saw the int; the string
    // and the deletion came after frame 2, with the quit.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:-1,?", "2:4,?", "3:4,?"}));
    EXPECT_EQ(_prefs.GetInt("Stage", -1), -1);
    EXPECT_EQ(_prefs.GetString("playerName"), "Ann");
    EXPECT_TRUE(player.quitRequested());
    // The quit is counted as starting in frame 3, the frame it prevents; the command after it
    // never starts.
    EXPECT_EQ(player.CommandStartFrame(4), 3);
    EXPECT_EQ(player.CommandStartFrame(5), -1);
}

TEST_F(ScriptPlayerTest, ClickResolvesItsTargetWhenItRuns) {
    auto player = Make("frames 2\nclick StartGameButton\nclick Missing\ntap 1 1\n");
    Vec2 buttonAt{10, 10};
    std::vector<long> askedAt;
    // The resolver gives the position of a name, or no value and a reason in whyNot, which ends up
    // in the logged error.
    player.SetClickResolver([&](const std::string& name, std::string* whyNot) -> std::optional<Vec2> {
        askedAt.push_back(player.framesPolled() + 1);
        if (name == "StartGameButton") return buttonAt;
        *whyNot = "no active object is named Missing";
        return std::nullopt;
    });
    // The button moves after the script was parsed: the click follows it.
    Frames frames = Play(player, [&](long frame) {
        // Set before frame 2, when the click has not yet run: it is asked for in frame 3.
        if (frame == 2) buttonAt = {360, 200};
    });
    EXPECT_EQ(frames, (Frames{"-", "-", "down 360,200", "up 360,200"}));
    // One question for each click. The first click fills frames 3 and 4 with its down and up, so
    // the second is asked about in frame 5.
    EXPECT_EQ(askedAt, (std::vector<long>{3, 5}));
    EXPECT_TRUE(player.failed());
    EXPECT_EQ(_log.Count(LogLevel::Error,
                         "s.txt:3: click Missing: nothing of that name is visible (no active object is named Missing)"),
              1);
    EXPECT_EQ(player.CommandStartFrame(3), -1);  // nothing more is played
}

TEST_F(ScriptPlayerTest, ScreenshotUsesTheHookOrLogsThatThereIsNoRenderer) {
    auto without = Make("screenshot a.png\ntap 1 1\n");
    // The screenshot takes no frame, with or without a hook: the tap still goes down in the first
    // one.
    EXPECT_EQ(Play(without), (Frames{"down 1,1", "up 1,1"}));
    EXPECT_EQ(_log.Count(LogLevel::Warning, "s.txt:1: screenshot a.png: no renderer in this run"), 1);

    auto with = Make("frames 1\nscreenshot b.png\n");
    std::vector<std::string> saved;
    with.SetScreenshotHook([&](const std::string& path) {
        saved.push_back(path + "@" + std::to_string(with.framesPolled()));
        return true;
    });
    Play(with);
    // The hook runs in the Prepare after frame 1, when framesPolled is 1.
    EXPECT_EQ(saved, (std::vector<std::string>{"b.png@1"}));  // after the first frame
    // This is still the warning of the first player; the one with a hook adds none.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 1);
}

TEST_F(ScriptPlayerTest, TypeTypesOneCharacterAFrameIntoTheFocusedField) {
    auto player = Make("type \"A z\"\ntype Zoë\ntype \"\"\ntap 1 1\n");
    // Characters are code points, not bytes: the last letter of the second text is two bytes in
    // UTF-8 but arrives as a single 235.
    EXPECT_EQ(Play(player),
              (Frames{"char 65", "char 32", "char 122", "char 90", "char 111", "char 235", "down 1,1", "up 1,1"}));
    EXPECT_EQ(player.CommandStartFrame(1), 4);
    EXPECT_EQ(player.CommandStartFrame(3), 7) << "empty text takes no frame";

    // In a scene: each character is an edit of the focused field, with its
    // change listeners raised as a keyboard would; an unfocused one gets none.
    testing::SceneFixture fixture;
    auto& field = fixture.scene().CreateObject("NameInputField").AddComponent<InputField>();
    auto& other = fixture.scene().CreateObject("Other").AddComponent<InputField>();
    struct Edits {
        std::vector<std::string> seen;
        void On(const std::string& text) { seen.push_back(text); }
    } edits, otherEdits;
    Subscriptions subs;
    subs.Add<&Edits::On>(field.onValueChanged, &edits);
    subs.Add<&Edits::On>(other.onValueChanged, &otherEdits);
    // Focus is set before any frame runs, as typed characters go to whichever field has it.
    field.Focus();
    auto typing = Make("type \"Ada L\"\n");
    fixture.engine().SetInputSource(&typing);
    // Five characters need five frames; the two extra ones show that nothing more is typed.
    fixture.StepFrames(7);
    EXPECT_EQ(field.text(), "Ada L");
    EXPECT_EQ(edits.seen, (std::vector<std::string>{"A", "Ad", "Ada", "Ada ", "Ada L"}));
    EXPECT_TRUE(otherEdits.seen.empty());
    subs.Clear();
}

}  // namespace
}  // namespace pd
