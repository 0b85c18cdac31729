// Window fades, the pop-up slide and the close button.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/widgets/Window.h"
#include "game/widgets/WindowCloseButton.h"
#include "game/widgets/WindowPopUpAnimation.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Steps a window frame by frame and compares its CanvasGroup with the alpha and input flags
// expected at that moment. SetUp builds a closed window with a sliding panel and a close button
// under it, and the tests then call Open or Close and advance the clock. A frame is 1/60 s and a
// fade takes 1/3 s, so alpha moves by 3/60 = 0.05 a frame and a full fade takes 20 frames. Opened
// and Closed are watched from the start, so event counts cover the whole test unless it uses a
// watcher of its own.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& o = fixture.scene().CreateObject("TestWindow");
        group = &o.AddComponent<CanvasGroup>();
        // A window closed from the start is authored invisible and inert.
        group->alpha = 0;
        // These flags are set before the Window is added, so it finds the group already in the
        // closed state.
        group->interactable = false;
        group->blocksRaycasts = false;
        window = &o.AddComponent<Window>();
        GameObject& panel = o.CreateChild("Panel");
        // Height 100 is the open end of the slide; the closed end lies 30 lower, at 70.
        panel.transform().SetLocalPosition({0, 100, 0});
        popUp = &panel.AddComponent<WindowPopUpAnimation>();
        closeButton = &panel.AddComponent<Button>();
        panel.AddComponent<WindowCloseButton>();
        watch.Watch(window->Opened);
        watch.Watch(window->Closed);
        // One frame runs first, so each test starts from a window that has already ticked.
        fixture.StepFrames(1);
    }
    float Alpha() const { return group->alpha; }

    testing::SceneFixture fixture;
    testing::ChannelWatcher watch;
    CanvasGroup* group = nullptr;
    Window* window = nullptr;
    WindowPopUpAnimation* popUp = nullptr;
    Button* closeButton = nullptr;
};

// Input is on before any frame has passed, while alpha still has to climb: 10 frames × 0.05 = 0.5,
// and 20 frames give 1.
TEST_F(WindowTest, AnImmediateOpenIsUsableAtOnceAndFadesInOverAThirdOfASecond) {
    window->Open();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(watch.events, std::vector<std::string>{"Window.Opened []"});
    fixture.StepFrames(10);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    fixture.StepFrames(10);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// Six frames bring alpha to about 0.3, but Close does not fade from there. It restarts from 1, so
// the first frame after it shows 0.95.
TEST_F(WindowTest, CloseWithinTheFadeJumpsNearlyOpaqueThenFadesOut) {
    window->Open();
    fixture.StepFrames(6);
    window->Close();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    fixture.StepFrames(1);
    EXPECT_NEAR(Alpha(), 1 - 3 / 60.0f, 1e-5);
    // With the frame above this makes 21, one more than the fade needs, so alpha can be compared
    // with exactly 0.
    fixture.StepFrames(20);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(watch.Count("Window.Closed"), 1);
}

// Close has no check for a closed window: it runs the whole fade-out again from 1 and raises
// Closed. Callers that don't want this must ask IsOpened first, as the close button does.
TEST_F(WindowTest, ClosingAClosedWindowReappearsFaintlyWithoutInput) {
    fixture.StepFrames(30);
    window->Close();
    fixture.StepFrames(1);
    EXPECT_NEAR(Alpha(), 1 - 3 / 60.0f, 1e-5);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(watch.Count("Window.Closed"), 1);
}

// Passing a delay, even 0, selects a different opening from Open() without arguments: no Opened
// event, and no input until alpha reaches 1.
TEST_F(WindowTest, DelayedOpenWaitsStaysInertAndBecomesUsableAtFullAlpha) {
    window->Open(0);
    EXPECT_TRUE(watch.events.empty()) << "a delayed open raises nothing";
    // 19 × 0.05 = 0.95, the last frame before the window becomes usable.
    fixture.StepFrames(19);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_FALSE(group->interactable);
    fixture.StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);

    // Opening again with a delay drops the visible window back to alpha 0. The delay of 0.5 s
    // lasts 30 frames; the fade then needs 20, and one more is stepped to spare.
    window->Open(0.5f);
    fixture.StepFrames(30);
    EXPECT_EQ(Alpha(), 0.0f) << "invisible for the delay";
    fixture.StepFrames(21);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// The delay holds back the fade but not the event or the loss of input, which both come with the
// call. Alpha stays at 1 for 30 frames, is 0.5 after 10 more, and reaches 0 within the last 11.
TEST_F(WindowTest, DelayedCloseRaisesAtOnceHoldsFullAlphaThenFades) {
    window->Open();
    fixture.StepFrames(20);
    window->Close(0.5f);
    EXPECT_EQ(watch.Count("Window.Closed"), 1);
    EXPECT_FALSE(group->interactable);
    fixture.StepFrames(30);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    fixture.StepFrames(10);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    fixture.StepFrames(11);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(WindowTest, HudHiddenMakesAnOpenWindowInvisibleButStillUsable) {
    fixture.prefs().SetInt("HUD_Hidden", 1);
    window->Open();
    // Longer than the 20-frame fade, so an alpha of 0 here can't be just the start of fading in.
    fixture.StepFrames(30);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(WindowTest, HudHiddenIsFollowedFromTheNextTickWheneverItChanges) {
    window->Open();
    fixture.StepFrames(30);
    ASSERT_EQ(Alpha(), 1.0f);
    // The rows run in order on one window, and each expects the opposite of the alpha left by the
    // row before. Deleting the key, alone or with all others, counts as not hidden.
    const struct {
        const char* name;
        void (*change)(MemoryPreferencesStore&);
        float alpha;
    } cases[] = {
        {"hidden", [](MemoryPreferencesStore& p) { p.SetInt("HUD_Hidden", 1); }, 0.0f},
        {"shown", [](MemoryPreferencesStore& p) { p.SetInt("HUD_Hidden", 0); }, 1.0f},
        {"hidden again", [](MemoryPreferencesStore& p) { p.SetInt("HUD_Hidden", 1); }, 0.0f},
        {"the key deleted", [](MemoryPreferencesStore& p) { p.DeleteKey("HUD_Hidden"); }, 1.0f},
        {"hidden once more", [](MemoryPreferencesStore& p) { p.SetInt("HUD_Hidden", 1); }, 0.0f},
        {"every key deleted", [](MemoryPreferencesStore& p) { p.DeleteAll(); }, 1.0f},
    };
    for (const auto& c : cases) {
        c.change(fixture.prefs());
        // A single frame is enough because alpha jumps between 0 and 1 here instead of fading.
        fixture.StepFrames(1);
        EXPECT_EQ(Alpha(), c.alpha) << c.name;
    }
}

// The window is set up on a template, so openOnStart is already true when Instantiate makes the
// live copy. The copy then behaves like Open(0): it counts as open at once, but takes input when
// alpha reaches 1.
TEST_F(WindowTest, OpenOnStartFadesInFromTheFirstTickWithoutTheRaise) {
    GameObject tmpl("StartsOpen");
    auto& g = tmpl.AddComponent<CanvasGroup>();
    g.alpha = 0;
    g.interactable = false;
    g.blocksRaycasts = false;
    tmpl.AddComponent<Window>().openOnStart = true;
    GameObject& o = fixture.scene().Instantiate(tmpl, nullptr);
    auto* w = o.GetComponent<Window>();
    testing::ChannelWatcher own;
    own.Watch(w->Opened);
    EXPECT_TRUE(w->IsOpened());
    fixture.StepFrames(10);
    EXPECT_NEAR(o.GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-4);
    EXPECT_FALSE(o.GetComponent<CanvasGroup>()->interactable) << "usable only at full alpha";
    fixture.StepFrames(10);
    EXPECT_TRUE(o.GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(own.events.empty());
}

TEST_F(WindowTest, ThePopUpSlideEndsExactlyAtItsTwoEndPoints) {
    window->Open();
    fixture.StepFrames(1);
    // The slide's timer gains 10/60 a frame, so after one frame the panel is at 100 - 30 × 5/6 =
    // 75.
    EXPECT_NEAR(popUp->transform().localPosition().y, 100 - 30 * (1 - 10 / 60.0f), 1e-4);
    // Six frames complete the slide; the extra ones check that the timer stops at 1 and the panel
    // does not overshoot.
    fixture.StepFrames(10);
    EXPECT_EQ(popUp->transform().localPosition(), (Vec3{0, 100, 0}));
    EXPECT_EQ(popUp->animationTimer(), 1.0f);
    window->Close();
    fixture.StepFrames(10);
    EXPECT_EQ(popUp->transform().localPosition(), (Vec3{0, 70, 0}));
    EXPECT_EQ(popUp->animationTimer(), 0.0f);
}

// Window::Close would raise Closed on a closed window, so the count of 0 shows that the button
// checks IsOpened itself.
TEST_F(WindowTest, TheCloseButtonClosesOnlyAnOpenWindow) {
    closeButton->Invoke();
    EXPECT_EQ(watch.Count("Window.Closed"), 0);
    window->Open();
    closeButton->Invoke();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(watch.Count("Window.Closed"), 1);
}

}  // namespace
}  // namespace pd
