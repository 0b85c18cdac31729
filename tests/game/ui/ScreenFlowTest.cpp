// The screens of a stage driven by the stage channels, and settings.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/painting/PaintingController.h"
#include "game/stages/ContinueButton.h"
#include "game/stages/StagesController.h"
#include "game/stages/StartGameButton.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/JudgesWindow.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/RevealingWindow.h"
#include "game/ui/SettingsOpenButton.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/widgets/Window.h"
#include "game/widgets/WindowCloseButton.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Raises the stage channels by hand, in place of the controllers and buttons that own them, and
// checks which windows are open afterwards. AddScreen pairs a Window with the adapter under test,
// which turns channel events into opening and closing that window. OpenScreens then reduces the
// state of the six windows to one string for comparison. The windows keep their state within a
// test, so each raise builds on the ones before it.
class ScreenFlowTest : public ::testing::Test {
protected:
    // Adapter is the screen's own component. It goes on the same object as the CanvasGroup and the
    // Window, and is added after both.
    template <class Adapter>
    Window* AddScreen(const char* name) {
        GameObject& o = fixture.scene().CreateObject(name);
        o.AddComponent<CanvasGroup>();
        Window* w = &o.AddComponent<Window>();
        o.AddComponent<Adapter>();
        watch.Watch(w->Opened);
        watch.Watch(w->Closed);
        return w;
    }
    void SetUp() override {
        mainMenu = AddScreen<MainMenuWindow>("MainMenuWindow");
        gameplay = AddScreen<GameplayWindow>("GameplayWindow");
        revealing = AddScreen<RevealingWindow>("RevealingWindow");
        judges = AddScreen<JudgesWindow>("JudgesWindow");
        finished = AddScreen<StageFinishedWindow>("StageFinishedWindow");
        settings = AddScreen<SettingsWindow>("SettingsWindow");
        // The close button is given no reference to a window; its place under the settings object
        // is what ties it to that window.
        GameObject& close = settings->gameObject().CreateChild("SettingsCloseButton");
        settingsClose = &close.AddComponent<Button>();
        close.AddComponent<WindowCloseButton>();
        GameObject& open = fixture.scene().CreateObject("SettingsOpenButton");
        settingsOpen = &open.AddComponent<Button>();
        open.AddComponent<SettingsOpenButton>();
        // AddScreen has already watched the channels of each window; this one belongs to the
        // SettingsWindow class, so it is watched once here.
        watch.Watch(SettingsWindow::RequestInputBlock);
    }
    /// The names of the windows now open, in creation order.
    std::string OpenScreens() const {
        std::string s;
        // The callers compare the whole string, so a screen left open by mistake fails them too: a
        // menu still open under the painting screen would give "MainMenuWindow GameplayWindow".
        // With nothing open the string is empty.
        for (Window* w : {mainMenu, gameplay, revealing, judges, finished, settings})
            if (w->IsOpened()) s += (s.empty() ? "" : " ") + w->gameObject().name();
        return s;
    }

    // Declared before the watcher and so destroyed after it: the windows outlive the watcher that
    // listens to them.
    testing::SceneFixture fixture;
    testing::ChannelWatcher watch;
    // SetUp assigns all of these before a test body runs.
    Window *mainMenu, *gameplay, *revealing, *judges, *finished, *settings;
    Button *settingsClose, *settingsOpen;
};

TEST_F(ScreenFlowTest, AStageWalksThroughItsScreensInOrder) {
    // One move between screens: the channels to raise and the full OpenScreens result expected
    // after them. The steps share one scene, so their order matters; "continue" closes the circle
    // by spawning a stage again and expecting the menu alone.
    struct Step {
        const char* name;
        std::function<void()> raise;
        const char* open;
    } steps[] = {
        {"spawn", [] { StagesController::RequestStageSpawn.Raise(0, nullptr); }, "MainMenuWindow"},
        {"start",
         [] {
             StartGameButton::RequestGameStart.Raise();
             StagesController::StageStarted.Raise(0);
         },
         "GameplayWindow"},
        {"finish painting",
         [] {
             PaintingController::PaintingFinished.Raise();
             RevealingControllerChannels::RevealingStarted.Raise();
         },
         "RevealingWindow"},
        {"reveal ends",
         [] {
             RevealingControllerChannels::RevealingFinished.Raise();
             JudgesControllerChannels::JudgingStarted.Raise();
         },
         "JudgesWindow"},
        {"judging ends",
         [] {
             JudgesControllerChannels::JudgingFinished.Raise({true, false, true, false, false});
             StagesController::StageFinished.Raise(0, false);
         },
         "StageFinishedWindow"},
        {"continue",
         [] {
             ContinueButton::RequestNextStage.Raise();
             StagesController::RequestStageSpawn.Raise(0, nullptr);
         },
         "MainMenuWindow"},
    };
    for (const auto& s : steps) {
        s.raise();
        // One name is expected at each step, so this checks that the previous screen closed as
        // well as that the next one opened.
        EXPECT_EQ(OpenScreens(), s.open) << s.name;
    }
}

// Goes through a skip, a lost stage and a normal win in one scene. The flag of StageFinished
// differs between them, but the same screen is expected.
TEST_F(ScreenFlowTest, WonAndLostStagesOpenTheSameScreenAndASkipClosesThePaintingScreen) {
    StartGameButton::RequestGameStart.Raise();
    // PaintingFinished is left out on purpose: in a skip, StageFinished is the one event that can
    // close the painting screen.
    StagesController::StageFinished.Raise(3, true);  // a skip while painting
    EXPECT_EQ(OpenScreens(), "StageFinishedWindow") << "the skip button is not left live under the next menu";
    ContinueButton::RequestNextStage.Raise();
    StagesController::RequestStageSpawn.Raise(4, nullptr);
    EXPECT_EQ(OpenScreens(), "MainMenuWindow");
    StagesController::StageFinished.Raise(4, false);
    // No game start followed this spawn, so the check asks about the finished screen alone and not
    // for the full list of open windows.
    EXPECT_TRUE(finished->IsOpened());
    // A stage that ends the usual way finds the painting screen closed and leaves it alone.
    testing::ChannelWatcher gameplayClosed;
    // A separate watcher, for two reasons: the shared one records the Closed of all six windows
    // under the same name, and it already holds the close from the skip above.
    gameplayClosed.Watch(gameplay->Closed);
    ContinueButton::RequestNextStage.Raise();
    StartGameButton::RequestGameStart.Raise();
    PaintingController::PaintingFinished.Raise();
    StagesController::StageFinished.Raise(4, true);
    // Window::Close raises Closed even on a window that is already closed, so a needless second
    // close by StageFinished would make this 2.
    EXPECT_EQ(gameplayClosed.events.size(), 1u) << "closed once, by the finish";
}

TEST_F(ScreenFlowTest, SettingsAnnounceInputBlockOnEveryOpenAndClose) {
    settingsOpen->Invoke();
    EXPECT_TRUE(settings->IsOpened());
    settingsOpen->Invoke();  // again while open: the fade restarts and true again
    settingsClose->Invoke();
    EXPECT_FALSE(settings->IsOpened());
    std::vector<std::string> blocks;
    // The shared watcher also holds the windows' Opened and Closed events, so the list is filtered
    // by channel name. That name is 32 characters long and a space follows it, so substr(33)
    // leaves just the argument, such as "[true]".
    for (const auto& e : watch.events)
        if (e.rfind("SettingsWindow.RequestInputBlock", 0) == 0) blocks.push_back(e.substr(33));
    EXPECT_EQ(blocks, (std::vector<std::string>{"[true]", "[true]", "[false]"}));
}

}  // namespace
}  // namespace pd
