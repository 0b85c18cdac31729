// Drag input and the painting controller: drag vectors in screen heights,
// the hold-to-paint timer, colour selection and finishing.

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "game/contest/DisplayController.h"
#include "game/painting/InputController.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaintingFinishButtonView.h"
#include "packages/di/SceneInjection.h"
#include "packages/meshpaint/PaintDecal.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

/// Sums the drag vectors it receives.
struct DragSum {
    Vec2 total{};
    // The count tells a drag of zero length from no drag at all, which the total alone cannot do.
    int count = 0;
    void OnDrag(Vec2 v) {
        total += v;
        ++count;
    }
};

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.scene().CreateObject("Input").AddComponent<InputController>();
        DiContainer c;
        c.Bind(&config);
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        InputController::OnDrag.Subscribe<&DragSum::OnDrag>(&sum);
        // One frame runs before the test begins, so the input controller's first tick is over when
        // the first press arrives.
        fixture.StepFrames(1);
    }
    // The channel is static and holds the address of sum, so the subscription has to end before
    // the fixture is destroyed.
    void TearDown() override { InputController::OnDrag.Unsubscribe<&DragSum::OnDrag>(&sum); }

    testing::SceneFixture fixture{false};
    InputConfig config;
    DragSum sum;
};

TEST_F(DragTest, ThePressTickRaisesNothingAndAPressReleasedInOneTickNoDrag) {
    fixture.Press({100, 100});
    // Press and release both arrive before a frame runs, so no tick sees the pointer held and the
    // 50 pixel move is lost.
    fixture.Release({150, 100});
    fixture.StepFrames(3);
    EXPECT_EQ(sum.count, 0);
    fixture.Press({100, 100});
    fixture.StepFrames(1);
    EXPECT_EQ(sum.count, 0) << "the tick the pointer goes down raises no drag";
}

TEST_F(DragTest, HoldingStillRaisesZeroDragsEveryTick) {
    fixture.Press({300, 300});
    fixture.StepFrames(5);
    // Five ticks with the pointer down, less the press tick, leave four drags.
    EXPECT_EQ(sum.count, 4);
    EXPECT_EQ(sum.total, (Vec2{0, 0}));
}

TEST_F(DragTest, AFullHeightHorizontalDragTotalsOneWhateverTheWidth) {
    for (int width : {720, 1080, 2000}) {
        Screen::SetSize(width, 1280);
        // Starts the sum again for each width, so every run is measured alone.
        sum = {};
        fixture.Press({0, 10});
        // The press gets a tick of its own because that tick raises no drag; all 64 moves that
        // follow then count.
        fixture.StepFrames(1);
        for (int i = 1; i <= 64; ++i) {
            // Each step is 20 pixels, and 20 / 1280 = 1/64 of the screen height, so 64 steps add
            // up to 1. At widths below 1280 the pointer runs past the screen edge and still counts
            // in full.
            fixture.Move({1280.0f * static_cast<float>(i) / 64.0f, 10});
            fixture.StepFrames(1);
        }
        fixture.Release({1280, 10});
        fixture.StepFrames(1);
        EXPECT_NEAR(sum.total.x, 1.0f, 1e-5) << "width " << width;
        EXPECT_NEAR(sum.total.y, 0.0f, 1e-6) << "width " << width;
    }
    // The screen size is static, so it is put back for the tests that follow.
    Screen::SetSize(720, 1280);
}

class PaintingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 0.75 s is 45 frames at 60 a second, which is where the tick counts below come from.
        config.paintActivateDelay = 0.75f;
        red.color = {1, 0, 0, 1};
        red.SetName("Red");
        blue.color = {0, 0, 1, 1};
        blue.SetName("Blue");
        GameObject& o = fixture.scene().CreateObject("Painting");
        controller = &o.AddComponent<PaintingController>();
        // The decal sits on a child of the controller's object and exists before the scene is
        // bound and goes live.
        decal = &o.CreateChild("Decal").AddComponent<PaintDecal>();
        DiContainer c;
        c.Bind(&config);
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        watch.Watch(PaintingController::IsPaintingChanged);
        watch.Watch(PaintingController::ColorChanged);
        watch.Watch(PaintingController::PaintingFinished);
        // Raised on every tick, so the values go into a plain list and stay out of the watcher's
        // events, where the tests look at the last entry.
        PaintingController::PaintingReadyChanged.Subscribe<&PaintingControllerTest::OnReady>(this);
    }
    void TearDown() override {
        PaintingController::PaintingReadyChanged.Unsubscribe<&PaintingControllerTest::OnReady>(this);
    }
    void OnReady(float v) { ready.push_back(v); }

    /// Steps one frame at a time until the watcher has `n` IsPaintingChanged
    /// raises; returns the number of frames stepped (0 if never within max).
    int FramesUntilPaintingChange(int n, int max = 200) {
        for (int i = 1; i <= max; ++i) {
            fixture.StepFrames(1);
            // The count runs from the start of the test, so the second change is asked for with n
            // = 2. Two raises in one frame would step over n and end in 0.
            if (watch.Count("PaintingController.IsPaintingChanged") == n) return i;
        }
        return 0;
    }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    PaintingConfig config;
    PaintColorConfig red, blue;
    PaintingController* controller = nullptr;
    PaintDecal* decal = nullptr;
    std::vector<float> ready;
};

TEST_F(PaintingControllerTest, ArmsOnThe45thHeldTickDisarmsAtOnceAndEmptiesOnThe23rdReleasedTick) {
    fixture.Press({10, 10});
    // Each held tick adds (1/60) / 0.75 = 1/45, so the timer is full on tick 45.
    EXPECT_EQ(FramesUntilPaintingChange(1), 45);
    EXPECT_EQ(watch.events.back(), "PaintingController.IsPaintingChanged [true]");
    EXPECT_TRUE(controller->isPainting());
    fixture.Release({10, 10});
    EXPECT_EQ(FramesUntilPaintingChange(2), 1) << "the first released tick switches painting off";
    // Starts at 1 because the call above has already stepped the first released tick.
    int released = 1;
    while (controller->paintDelayTimer() > 0 && released < 100) {
        fixture.StepFrames(1);
        ++released;
    }
    // The timer empties twice as fast as it fills: 2/45 a tick takes 22.5 ticks, so it reaches
    // zero on the 23rd.
    EXPECT_EQ(released, 23);
}

TEST_F(PaintingControllerTest, PressingAgainResumesFromTheCurrentValue) {
    fixture.SetDeltaTime(1 / 80.0f);  // whole frames for 0.375 s and 0.1 s
    fixture.Press({10, 10});
    fixture.StepFrames(30);
    // 30 frames of 1/80 s are 0.375 s, half of the 0.75 s delay.
    EXPECT_NEAR(controller->paintDelayTimer(), 0.5f, 1e-5);
    fixture.Release({10, 10});
    fixture.StepFrames(8);
    // 8 frames are 0.1 s, which count double on the way down: 0.2 / 0.75 is about 0.267.
    EXPECT_NEAR(controller->paintDelayTimer(), 0.5f - 0.2f / 0.75f, 1e-5);  // about 0.233
    fixture.Press({10, 10});
    fixture.StepFrames(1);
    // The new press adds one tick, about 0.017, to the 0.233 that was left and gives 0.25. A
    // restart from zero would give 0.017.
    EXPECT_NEAR(controller->paintDelayTimer(), 0.5f - 0.2f / 0.75f + (1 / 80.0f) / 0.75f, 1e-5);
}

TEST_F(PaintingControllerTest, ReadyIsRaisedEveryTickEvenAtZero) {
    fixture.StepFrames(10);
    // The comparison is exact: ten frames give ten raises, and the idle timer stays at zero
    // instead of running below it.
    EXPECT_EQ(ready, std::vector<float>(10, 0.0f));
}

TEST_F(PaintingControllerTest, SelectionsSetTheDecalAndRepeatTheRaise) {
    PaintColorView::RequestColorSelect.Raise(&red);
    PaintColorView::RequestColorSelect.Raise(&red);
    EXPECT_EQ(decal->color, (Color{1, 0, 0, 1}));
    // Choosing the colour already in use raises the change again; repeats are not filtered.
    EXPECT_EQ(watch.Count("PaintingController.ColorChanged"), 2);
    // A new item preselects its first colour.
    DisplayItemConfig item;
    // Blue comes first while red is selected, so the check shows that the new item's first colour
    // replaces the earlier choice.
    item.itemColors = {&blue, &red};
    DisplayController::DisplayItemSpawnRequested.Raise(&item);
    EXPECT_EQ(controller->currentColor(), &blue);
    EXPECT_EQ(watch.events.back(), "PaintingController.ColorChanged [[0,0,1,1]]");
}

TEST_F(PaintingControllerTest, FinishingWhilePaintingLeavesPaintingOn) {
    fixture.Press({10, 10});
    FramesUntilPaintingChange(1);
    PaintingFinishButtonView::FinishPaintingRequested.Raise();
    // Each request is answered with its own PaintingFinished; a second one is not swallowed.
    PaintingFinishButtonView::FinishPaintingRequested.Raise();
    fixture.StepFrames(1);
    EXPECT_EQ(watch.Count("PaintingController.PaintingFinished"), 2);
    EXPECT_TRUE(controller->isPainting());
    // The pointer is still down, and the full timer stays at exactly 1 however long the hold goes
    // on.
    EXPECT_EQ(controller->paintDelayTimer(), 1.0f);
}

}  // namespace
}  // namespace pd
