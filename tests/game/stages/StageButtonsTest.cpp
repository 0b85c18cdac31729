// The stage buttons: start and skip raise their requests; continue is dead
// for one second each time its window opens, start for a moment.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/stages/ContinueButton.h"
#include "game/stages/SkipStageButton.h"
#include "game/stages/StartGameButton.h"
#include "game/widgets/Window.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Holds a finished window with the continue button as its child, plus a start and a skip button
// that stand outside any window. That placement matters: the start button here answers at once,
// while the menu test builds a second one inside a window to see its guard. The watcher records
// each raise of the three request channels in order.
class StageButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& window = fixture.scene().CreateObject("StageFinishedWindow");
        window.AddComponent<CanvasGroup>();
        finishedWindow = &window.AddComponent<Window>();
        GameObject& cont = window.CreateChild("ContinueButton");
        continueButton = &cont.AddComponent<Button>();
        cont.AddComponent<ContinueButton>();
        GameObject& start = fixture.scene().CreateObject("StartGameButton");
        startButton = &start.AddComponent<Button>();
        start.AddComponent<StartGameButton>();
        GameObject& skip = fixture.scene().CreateObject("SkipStageButton");
        skipButton = &skip.AddComponent<Button>();
        skip.AddComponent<SkipStageButton>();
        // Objects and components are complete before the scene goes live, so a button component
        // can find its Button and the window above it when it starts.
        fixture.GoLive();
        watch.Watch(ContinueButton::RequestNextStage);
        watch.Watch(StartGameButton::RequestGameStart);
        watch.Watch(SkipStageButton::SkipRequested);
    }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    Window* finishedWindow = nullptr;
    Button *continueButton = nullptr, *startButton = nullptr, *skipButton = nullptr;
};

TEST_F(StageButtonsTest, StartAndSkipRaiseOnEveryClick) {
    startButton->Invoke();
    skipButton->Invoke();
    skipButton->Invoke();
    // The whole list is compared, so an extra, missing or reordered raise fails as well as a wrong
    // count.
    EXPECT_EQ(watch.events,
              (std::vector<std::string>{"StartGameButton.RequestGameStart []", "SkipStageButton.SkipRequested []",
                                        "SkipStageButton.SkipRequested []"}));
}

TEST_F(StageButtonsTest, ContinueIsDeadForASecondAfterEveryOpening) {
    fixture.StepSeconds(3);  // the guard also covers the scene's first second; now long gone
    finishedWindow->Open();
    fixture.StepSeconds(0.5f);
    continueButton->Invoke();
    EXPECT_EQ(watch.Count("ContinueButton.RequestNextStage"), 0) << "0.5 s after opening";
    // The steps add up: 0.5 s plus 0.51 s is 1.01 s, just past the one-second guard. The click
    // ignored at 0.5 s must neither be queued nor restart the wait.
    fixture.StepSeconds(0.51f);
    continueButton->Invoke();
    EXPECT_EQ(watch.Count("ContinueButton.RequestNextStage"), 1) << "1.01 s after opening";
    // Reopening re-arms the guard.
    finishedWindow->Close();
    finishedWindow->Open();
    // No time passes between reopening and this click, so the count stays at the 1 from before; a
    // guard that ran only on the first opening would let it reach 2.
    continueButton->Invoke();
    EXPECT_EQ(watch.Count("ContinueButton.RequestNextStage"), 1);
}

TEST_F(StageButtonsTest, StartInsideTheMenuIsDeadForAMomentAfterEveryOpening) {
    GameObject& window = fixture.scene().CreateObject("MainMenuWindow");
    window.AddComponent<CanvasGroup>();
    auto& menu = window.AddComponent<Window>();
    GameObject& start = window.CreateChild("StartGameButton");
    auto& button = start.AddComponent<Button>();
    start.AddComponent<StartGameButton>();
    // The menu opens in the same raise as the continue click that asked for
    // it: the second tap of a double tap finds the start button dead.
    menu.Open();
    button.Invoke();
    // The two clicks bracket the guard without fixing its length in the test: this one comes 0.05
    // s before it ends, and the 0.1 s step further down puts the next one 0.05 s after.
    fixture.StepSeconds(StartGameButton::kGuardTime - 0.05f);
    button.Invoke();
    EXPECT_EQ(watch.Count("StartGameButton.RequestGameStart"), 0);
    fixture.StepSeconds(0.1f);
    button.Invoke();
    EXPECT_EQ(watch.Count("StartGameButton.RequestGameStart"), 1) << "once the menu has been open a moment";
    menu.Close();
    menu.Open();
    button.Invoke();
    EXPECT_EQ(watch.Count("StartGameButton.RequestGameStart"), 1) << "reopening re-arms the guard";
}

TEST_F(StageButtonsTest, ContinueIsDeadForTheScenesFirstSecond) {
    // The window has not been opened here, so the guard that swallows this click counts from the
    // start of the scene.
    fixture.StepSeconds(0.5f);
    continueButton->Invoke();
    EXPECT_EQ(watch.Count("ContinueButton.RequestNextStage"), 0);
}

}  // namespace
}  // namespace pd
