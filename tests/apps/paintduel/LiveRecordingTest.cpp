// A live session's input, as LiveInput hands it to the frames, written by
// SessionRecorder and played back by ScriptPlayer: frame for frame the same
// input and the same delta time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/paintduel/InputScript.h"
#include "apps/paintduel/LiveInput.h"
#include "apps/paintduel/ScriptPlayer.h"
#include "apps/paintduel/SessionRecorder.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

using E = GlfwWindow::Event;
using T = GlfwWindow::Event::Type;

// Turns one frame's input into a line of text, so that whole frames can be compared as strings.
// The tests push window events into LiveInput, then call Next and Poll once a frame; in the round
// trip, what Next returns also goes to SessionRecorder with the frame's delta time. The file is
// then loaded as an InputScript, and ScriptPlayer must give the same strings and delta times. On
// the player's side Prepare comes first, then finished and deltaTime, then Poll.
std::string Describe(const RawInput& in) {
    std::string s;
    for (const auto& e : in.pointerEvents)
        s += (e.type == RawInput::PointerEventType::Down ? "down "
              : e.type == RawInput::PointerEventType::Up ? "up "
                                                         : "move ") +
             std::to_string(e.position.x) + "," + std::to_string(e.position.y) + "; ";
    for (KeyCode k : in.keysDown) s += "key " + std::string(KeyCodeName(k)) + "; ";
    for (KeyCode k : in.keysUp) s += "release " + std::string(KeyCodeName(k)) + "; ";
    return s;
}

TEST(LiveRecordingTest, LiveInputGivesOneStepAFrame) {
    LiveInput live;
    auto frame = [&live] {
        // Next picks the frame's step and Poll reads it, so the order matters and both run once a
        // frame.
        live.Next();
        RawInput raw;
        live.Poll(raw);
        return Describe(raw);
    };
    // A click inside one frame: down now, up on the next frame.
    live.Push({T::PointerDown, {10, 20}});
    live.Push({T::PointerUp, {10, 20}});
    EXPECT_EQ(frame(), "down 10.000000,20.000000; ");
    EXPECT_EQ(frame(), "up 10.000000,20.000000; ");
    EXPECT_EQ(frame(), "");
    // Moves in a burst collapse to the last; a release elsewhere moves there first.
    live.Push({T::PointerDown, {0, 0}});
    live.Push({T::PointerMove, {1, 1}});
    live.Push({T::PointerMove, {2, 2}});
    live.Push({T::PointerUp, {3, 3}});
    // The four events above take four frames, but not one each: the move to (1, 1) is never
    // reported, while the release at (3, 3) needs two frames, because the pointer was last at (2,
    // 2).
    EXPECT_EQ(frame(), "down 0.000000,0.000000; ");
    EXPECT_EQ(frame(), "move 2.000000,2.000000; ");
    EXPECT_EQ(frame(), "move 3.000000,3.000000; ");
    EXPECT_EQ(frame(), "up 3.000000,3.000000; ");
    // A key is down for one frame; typing is dropped while switched off.
    live.SetTypingEnabled(false);
    live.Push({T::Key, {}, KeyCode::Escape});
    live.Push({T::Text, {}, KeyCode::None, U'x'});
    // One Key event covers both frames: the release in the second is made by LiveInput, not
    // pushed.
    EXPECT_EQ(frame(), "key Escape; ");
    EXPECT_EQ(frame(), "release Escape; ");
    // Describe prints no typed text, so this counter is what shows that the x was dropped.
    EXPECT_EQ(live.droppedCharacters(), 1);
}

TEST(LiveRecordingTest, ARecordingReplaysTheSameInputAndDeltaTimeEveryFrame) {
    testing::TempDir dir;
    const std::string path = dir.File("session.txt");
    // Window events arriving before each frame, with the frame's measured delta time.
    struct Frame {
        float dt;
        std::vector<E> events;
    };
    // Several steps spill into a later frame without events of its own. The click in the third
    // frame is released in the fourth; the release at (140, 460) first gives a move there, and the
    // up follows a frame later.
    const std::vector<Frame> frames = {
        {1 / 60.0f, {}},
        {0.0166666675f, {}},
        {0.0172113f, {{T::PointerDown, {212.5f, 163.25f}}, {T::PointerUp, {212.5f, 163.25f}}}},
        {0.0161f, {}},
        {0.0161f, {{T::PointerDown, {100.123456f, 400}}}},
        {0.0333333f, {{T::PointerMove, {101, 402}}, {T::PointerMove, {130.75f, 455.5f}}}},
        {0.1f, {{T::PointerUp, {140, 460}}}},
        {0.0169f, {}},
        {0.0169f, {{T::Key, {}, KeyCode::Escape}}},
        {1 / 3.0f, {}},
        {0.017f, {}},
        {0.017f, {}},
    };
    std::vector<std::string> liveInput;
    {
        // The recorder lives in this block alone, so it is gone before the file is loaded below.
        std::string error;
        auto recorder = SessionRecorder::Open(path, &error);
        ASSERT_TRUE(recorder) << error;
        recorder->WriteHeader(42, 450, 800, "");
        LiveInput live;
        for (const Frame& f : frames) {
            for (const E& e : f.events) live.Push(e);
            // The step goes to the file here and into liveInput through the Poll below, so both
            // describe the same frame.
            recorder->Frame(f.dt, live.Next());
            RawInput raw;
            live.Poll(raw);
            liveInput.push_back(Describe(raw));
        }
    }
    std::vector<std::string> errors;
    auto script = InputScript::Load(path, &errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front()) << "\n" << testing::TempDir::Read(path);
    // The 1/60 is a starting value; frames with another delta time must get it from the file.
    ScriptPlayer player(std::move(*script), 1 / 60.0f);
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        player.Prepare();
        ASSERT_FALSE(player.finished());
        // Compared exactly, not within a tolerance: the recorded text must bring back the very
        // same float.
        EXPECT_EQ(player.deltaTime(), frames[i].dt);
        RawInput raw;
        player.Poll(raw);
        EXPECT_EQ(Describe(raw), liveInput[i]);
    }
    // The end shows only after one more Prepare, since that call looks for the next step.
    player.Prepare();
    EXPECT_TRUE(player.finished()) << "no frame more than the session had";
}

TEST(LiveRecordingTest, TheDtCommandSetsTheFollowingFramesAndIsChecked) {
    std::vector<std::string> errors;
    // One second at 0.25 is 4 frames and 0.6 at 0.3 is 2, which makes the six values below. The dt
    // commands take no frame themselves, and the player's 1/60 is replaced before the first one.
    auto script = InputScript::Parse("dt 0.25\nwait 1\ndt 0.3\nwait 0.6\n", "dt.txt", &errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front());
    ScriptPlayer player(std::move(*script), 1 / 60.0f);
    std::vector<float> dts;
    for (player.Prepare(); !player.finished(); player.Prepare()) {
        dts.push_back(player.deltaTime());
        RawInput raw;
        player.Poll(raw);
    }
    EXPECT_EQ(dts, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f, 0.3f, 0.3f}));

    struct Case {
        const char* line;
        const char* error;
    };
    const Case bad[] = {
        {"dt 0", "bad.txt:1: dt: must be from 0.0001 to 1/3 second, got 0"},
        {"dt -0.1", "bad.txt:1: dt: must be from 0.0001 to 1/3 second, got -0.1"},
        {"dt 0.5", "bad.txt:1: dt: must be from 0.0001 to 1/3 second, got 0.5"},
        {"dt 1e-30", "bad.txt:1: dt: must be from 0.0001 to 1/3 second, got 1e-30"},
        {"dt fast", "bad.txt:1: dt: \"fast\" is not a number"},
        {"dt", "bad.txt:1: dt needs 1 number, got 0"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.line);
        // The vector is shared by the cases, so it is emptied for the count of one error to apply
        // to this line alone.
        errors.clear();
        EXPECT_FALSE(InputScript::Parse(c.line, "bad.txt", &errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
    }
}

}  // namespace
}  // namespace pd
