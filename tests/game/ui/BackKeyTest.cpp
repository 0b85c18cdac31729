// The back key: the SDK first, blocking pop-ups, toggling the quit window,
// key buttons inside windows; the key list's scan order; quitting.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/PhysicalButton.h"
#include "game/ui/PhysicalButtonController.h"
#include "game/ui/QuitGameButton.h"
#include "game/ui/QuitGameWindow.h"
#include "game/widgets/Window.h"
#include "game/widgets/WindowCloseButton.h"
#include "packages/publisher_sdk/PublisherSdk.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        PublisherSdk::Reset();
        // The quit window's own component first of all: it must see each
        // back press before any key button.
        GameObject& quitObject = fixture.scene().CreateObject("QuitGameWindow");
        quitWindowLogic = &quitObject.AddComponent<QuitGameWindow>();
        quitObject.AddComponent<CanvasGroup>();
        quit = &quitObject.AddComponent<Window>();
        // The quit window's cancel button closes it on a tap; the back key
        // toggles it through QuitGameWindow, so the cancel button carries no
        // back-key binding (it would close the window in the press that opened it).
        GameObject& cancel = quitObject.CreateChild("QuitCancelButton");
        quitCancel = &cancel.AddComponent<Button>();
        cancel.AddComponent<WindowCloseButton>();
        GameObject& quitButtonObject = quitObject.CreateChild("QuitGameButton");
        quitButton = &quitButtonObject.AddComponent<Button>();
        quitButtonObject.AddComponent<QuitGameButton>();

        GameObject& settingsObject = fixture.scene().CreateObject("SettingsWindow");
        settingsObject.AddComponent<CanvasGroup>();
        settings = &settingsObject.AddComponent<Window>();
        settingsClose = AddKeyButton(settingsObject, "SettingsCloseButton");

        controller = &fixture.scene().CreateObject("PhysicalButtonController").AddComponent<PhysicalButtonController>();
        controller->handledKeys = {KeyCode::Escape};
        quitWindowLogic->blockingPopUps = {settings};
        watch.Watch(PhysicalButtonController::ButtonPressed);
        watch.Watch(quit->Opened);
        watch.Watch(quit->Closed);
        watch.Watch(settings->Closed);
        fixture.GoLive();
        fixture.StepFrames(1);
    }
    void TearDown() override { PublisherSdk::Reset(); }

    Button* AddKeyButton(GameObject& window, const char* name) {
        GameObject& o = window.CreateChild(name);
        auto* b = &o.AddComponent<Button>();
        o.AddComponent<WindowCloseButton>();
        o.AddComponent<PhysicalButton>();
        return b;
    }
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) fixture.KeyDown(k);
        fixture.StepFrames(1);
    }

    testing::SceneFixture fixture{/*live=*/false};  // built first, like the real scene
    testing::ChannelWatcher watch;
    QuitGameWindow* quitWindowLogic = nullptr;
    Window *quit = nullptr, *settings = nullptr;
    Button *quitCancel = nullptr, *quitButton = nullptr, *settingsClose = nullptr;
    PhysicalButtonController* controller = nullptr;
};

TEST_F(BackKeyTest, BackTogglesTheQuitWindow) {
    Press({KeyCode::Escape});
    EXPECT_TRUE(quit->IsOpened());
    Press({KeyCode::Escape});
    EXPECT_FALSE(quit->IsOpened());
    EXPECT_EQ(watch.Count("Window.Closed"), 1);
    EXPECT_EQ(watch.Count("Window.Opened"), 1);
}

TEST_F(BackKeyTest, TheQuitWindowSeesTheBackPressBeforeAnyKeyButton) {
    // A back-key button inside the quit window, attached after it: when the
    // press closes the quit window, the button finds it closed and stays put.
    GameObject& extra = quit->gameObject().CreateChild("BackKeyButton");
    extra.AddComponent<Button>();
    extra.AddComponent<WindowCloseButton>();
    extra.AddComponent<PhysicalButton>();
    quit->Open();
    watch.Clear();
    Press({KeyCode::Escape});
    EXPECT_FALSE(quit->IsOpened());
    EXPECT_EQ(watch.Count("Window.Closed"), 1) << "closed once, by the quit window itself";
}

TEST_F(BackKeyTest, AnOpenBlockingPopUpIsClosedByItsButtonAndTheQuitWindowStaysShut) {
    settings->Open();
    Press({KeyCode::Escape});
    EXPECT_FALSE(settings->IsOpened());
    EXPECT_FALSE(quit->IsOpened()) << "never closes the pop-up and opens the quit window in one press";
    Press({KeyCode::Escape});
    EXPECT_TRUE(quit->IsOpened());
}

TEST_F(BackKeyTest, ABlockingPopUpThatIsGoneBlocksNothing) {
    // A feature gate removes a pop-up the quit window lists (the developer
    // tools' inspector in a player's build).
    GameObject& inspector = fixture.scene().CreateObject("InspectorWindow");
    inspector.AddComponent<CanvasGroup>();
    auto& window = inspector.AddComponent<Window>();
    quitWindowLogic->blockingPopUps.push_back(&window);
    window.Open();
    Destroy(&inspector);
    fixture.StepFrames(1);
    Press({KeyCode::Escape});
    EXPECT_TRUE(quit->IsOpened()) << "the back key still opens the quit window";
}

TEST_F(BackKeyTest, AKeyButtonIgnoresItsKeyWhenNotInteractableOrItsWindowIsClosed) {
    quitWindowLogic->blockingPopUps.clear();  // let the quit window toggle freely
    settings->Open();
    settingsClose->interactable = false;
    Press({KeyCode::Escape});
    EXPECT_TRUE(settings->IsOpened());
    settingsClose->interactable = true;
    settings->Close();
    quit->Close();  // the first press opened it (nothing blocked)
    watch.Clear();
    PhysicalButtonController::ButtonPressed.Raise(KeyCode::Escape);
    EXPECT_EQ(watch.Count("Window.Closed"), 0) << "settings was closed: its button does nothing";
}

TEST_F(BackKeyTest, TheKeyListIsScannedInOrderAndStopsAtTheBackKey) {
    struct Case {
        const char* name;
        std::vector<KeyCode> handled;
        std::initializer_list<KeyCode> down;
        std::vector<std::string> announced;
    } cases[] = {
        {"escape first hides space",
         {KeyCode::Escape, KeyCode::Space},
         {KeyCode::Space, KeyCode::Escape},
         {"PhysicalButtonController.ButtonPressed [\"Escape\"]"}},
        {"space first, then escape",
         {KeyCode::Space, KeyCode::Escape},
         {KeyCode::Escape, KeyCode::Space},
         {"PhysicalButtonController.ButtonPressed [\"Space\"]", "PhysicalButtonController.ButtonPressed [\"Escape\"]"}},
        {"unlisted key", {KeyCode::Escape}, {KeyCode::Space}, {}},
    };
    for (const auto& c : cases) {
        controller->handledKeys = c.handled;
        watch.Clear();
        Press(c.down);
        std::vector<std::string> pressed;
        for (const auto& e : watch.events)
            if (e.rfind("PhysicalButtonController", 0) == 0) pressed.push_back(e);
        EXPECT_EQ(pressed, c.announced) << c.name;
    }
}

TEST_F(BackKeyTest, ABackPressTheSdkConsumesReachesNothing) {
    PublisherSdk::SetConsumesBackPress(true);
    settings->Open();
    Press({KeyCode::Escape});
    EXPECT_EQ(watch.Count("PhysicalButtonController.ButtonPressed"), 0);
    EXPECT_TRUE(settings->IsOpened());
    EXPECT_FALSE(quit->IsOpened());
}

TEST_F(BackKeyTest, TheQuitButtonEndsTheApplication) {
    EXPECT_FALSE(Application::quitRequested());
    quitButton->Invoke();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace pd
