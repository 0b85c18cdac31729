/*
 * Checks how browser events become the game's input, without needing a browser. Runs of touch
 * events go through one PrimaryTouch, and the pointer events it returns are written as a short
 * text, so one string comparison covers their kind, order and position. Key names go through
 * KeyFromDomKey and TextFromDomKey, which answer separately: a name may give a key code, a
 * character, both or neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/paintduel/BrowserInput.h"

namespace pd {
namespace {

using Phase = PrimaryTouch::Phase;
using Type = GlfwWindow::Event::Type;

// One touch event. Each point holds a finger's number, its position and whether this event is
// about that finger, so {7, {1, 2}, false} is finger 7 merely resting at 1,2.
struct Step {
    Phase phase;
    std::vector<PrimaryTouch::Point> points;
};

/// The pointer events of a run of DOM touch events, as "down 1,2 move 3,4 up 3,4".
std::string Pointer(const std::vector<Step>& steps) {
    // One object lives through the whole run, because which finger holds the pointer has to be
    // remembered from step to step.
    PrimaryTouch touch;
    std::string out;
    for (const Step& s : steps) {
        const auto e = touch.Handle(s.phase, s.points);
        // An event that does not concern the pointer gives no value and leaves nothing in the
        // text.
        if (!e) continue;
        const char* kind = e->type == Type::PointerDown ? "down" : e->type == Type::PointerMove ? "move" : "up";
        if (!out.empty()) out += " ";
        out += std::string(kind) + " " + std::to_string(static_cast<int>(e->position.x)) + "," +
               std::to_string(static_cast<int>(e->position.y));
    }
    return out;
}

TEST(PrimaryTouch, TheFirstFingerIsThePointerUntilItLeaves) {
    // With two fingers, 7 presses first, so the start, move and end of 8 give nothing, and 7 can
    // still move to 3,3. Once 7 lifts, a finger 8 that is still down is not promoted: its move to
    // 55,55 is dropped and the next press, finger 9, becomes the pointer. A cancel reports 0,0,
    // but the up comes at the last known place, 5,6.
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* expected;
    } cases[] = {
        {"a tap", {{Phase::Start, {{7, {1, 2}, true}}}, {Phase::End, {{7, {1, 2}, true}}}}, "down 1,2 up 1,2"},
        {"a drag",
         {{Phase::Start, {{7, {1, 2}, true}}}, {Phase::Move, {{7, {5, 6}, true}}}, {Phase::End, {{7, {8, 9}, true}}}},
         "down 1,2 move 5,6 up 8,9"},
        {"a second finger is ignored while the first is down",
         {{Phase::Start, {{7, {1, 2}, true}}},
          {Phase::Start, {{7, {1, 2}, false}, {8, {50, 50}, true}}},
          {Phase::Move, {{7, {1, 2}, false}, {8, {60, 60}, true}}},
          {Phase::End, {{8, {60, 60}, true}}},
          {Phase::Move, {{7, {3, 3}, true}}},
          {Phase::End, {{7, {3, 3}, true}}}},
         "down 1,2 move 3,3 up 3,3"},
        {"a finger that goes down after the first lifted is the next pointer",
         {{Phase::Start, {{7, {1, 2}, true}, {8, {50, 50}, true}}},
          {Phase::End, {{7, {1, 2}, true}}},
          {Phase::Move, {{8, {55, 55}, true}}},
          {Phase::Start, {{9, {20, 20}, true}}},
          {Phase::End, {{9, {20, 20}, true}}}},
         "down 1,2 up 1,2 down 20,20 up 20,20"},
        {"a cancel ends the press where the pointer last was",
         {{Phase::Start, {{7, {1, 2}, true}}},
          {Phase::Move, {{7, {5, 6}, true}}},
          {Phase::Cancel, {{7, {0, 0}, true}}}},
         "down 1,2 move 5,6 up 5,6"},
        {"unchanged fingers of an event are not its news",
         {{Phase::Start, {{7, {1, 2}, true}}}, {Phase::Move, {{7, {9, 9}, false}}}, {Phase::End, {{7, {1, 2}, true}}}},
         "down 1,2 up 1,2"},
        {"a lift without a press is nothing",
         {{Phase::End, {{7, {1, 2}, true}}}, {Phase::Move, {{7, {1, 2}, true}}}},
         ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Pointer(c.steps), c.expected) << c.name;
}

TEST(BrowserKeys, DomKeyNamesBecomeTheGamesKeysAndText) {
    const struct {
        const char* key;
        std::optional<KeyCode> code;
        std::optional<char32_t> text;
    } cases[] = {
        {"Escape", KeyCode::Escape, std::nullopt},
        {"Enter", KeyCode::Return, std::nullopt},
        {"Backspace", KeyCode::Backspace, std::nullopt},
        {"ArrowUp", KeyCode::UpArrow, std::nullopt},
        {"ArrowLeft", KeyCode::LeftArrow, std::nullopt},
        {" ", KeyCode::Space, U' '},
        {"a", KeyCode::A, U'a'},
        {"Q", KeyCode::Q, U'Q'},
        {"7", KeyCode::Alpha7, U'7'},
        {"é", std::nullopt, U'é'},
        {"ж", std::nullopt, U'ж'},
        {"Shift", std::nullopt, std::nullopt},
        {"F5", std::nullopt, std::nullopt},
        {"Dead", std::nullopt, std::nullopt},
        {"Tab", KeyCode::Tab, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyFromDomKey(c.key), c.code) << c.key;
        // All three modifier flags are off here. The two checks after the loop show that the first
        // (Ctrl) and the third each suppress the text.
        EXPECT_EQ(TextFromDomKey(c.key, false, false, false), c.text) << c.key;
    }
    EXPECT_EQ(TextFromDomKey("r", true, false, false), std::nullopt) << "Ctrl+R reloads, it types nothing";
    EXPECT_EQ(TextFromDomKey("c", false, false, true), std::nullopt);
}

}  // namespace
}  // namespace pd
