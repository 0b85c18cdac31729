// The reveal: the canvases glide to their poses, the first press flips
// them, the next one ends the reveal; presses outside the reveal do nothing.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/contest/EnemyCanvasView.h"
#include "game/contest/RevealingController.h"
#include "game/painting/PaintableCanvasView.h"
#include "game/painting/PaintingControllerChannels.h"
#include "packages/di/SceneInjection.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Runs the revealing controller on two bare canvas objects and follows it from PaintingFinished to
// RevealingFinished. While a reveal runs, each tick first moves both canvases a share of their
// remaining way and then takes in a press. The first press sets revealed(), which turns the target
// by 180 degrees from the next tick on; the second raises RevealingFinished and clears the flip.
// The canvases reach the controller through the spawners' channels, so they have to be announced
// before a reveal.
class RevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two positions mirror each other in x. From the origin both canvases have equally far
        // to go, which the first test uses to compare them.
        config.revealPositionLeft = {-1, 2, 3};
        config.revealRotationLeft = {0, 160, 0};
        config.revealPositionRight = {1, 2, 3};
        config.revealRotationRight = {0, 200, 0};
        controller = &fixture.scene().CreateObject("Revealing").AddComponent<RevealingController>();
        DiContainer c;
        c.Bind(&config);
        ASSERT_TRUE(BindScene(fixture.scene(), {}, c).empty());
        fixture.GoLive();
        player = &fixture.scene().CreateObject("PlayerCanvas").AddComponent<PaintableCanvasView>();
        enemy = &fixture.scene().CreateObject("EnemyCanvas").AddComponent<EnemyCanvasView>();
        PaintingCanvasSpawnerViewChannels::CanvasSpawned.Raise(player);
        EnemyCanvasSpawnerViewChannels::CanvasSpawned.Raise(enemy);
        watch.Watch(RevealingController::RevealingStarted);
        watch.Watch(RevealingController::RevealingFinished);
    }

    /// A press in the next frame (and the release in the one after).
    void PressFrame(Vec2 at = {360, 640}) {
        // The press has to be set before the step to be seen in that frame. Two calls in a row put
        // the release and the next press into the same frame, and the second press still counts.
        fixture.Press(at);
        fixture.StepFrames(1);
        fixture.Release(at);
    }
    Transform& Player() { return player->transform(); }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    RevealingConfig config;
    RevealingController* controller = nullptr;
    PaintableCanvasView* player = nullptr;
    EnemyCanvasView* enemy = nullptr;
};

TEST_F(RevealTest, WithTheDefaultRatesEachTickClosesItsShareOfDistanceAndTurn) {
    PaintingControllerChannels::PaintingFinished.Raise();
    EXPECT_EQ(watch.events, std::vector<std::string>{"RevealingController.RevealingStarted []"});
    // Measures in mid-glide. The ratio of what remains before and after a single tick gives the
    // share closed, wherever the canvas happens to be.
    fixture.StepFrames(30);
    const Quat target = Quat::Euler(config.revealRotationLeft);
    const float distance = (Player().position() - config.revealPositionLeft).Length();
    const float turn = Quat::Angle(Player().rotation(), target);
    fixture.StepFrames(1);
    // At 60 frames a second: 1/60 (1.7 %) of the distance, about 5/60 (8.3 %) of the turn.
    EXPECT_NEAR((Player().position() - config.revealPositionLeft).Length() / distance, 1 - 1 / 60.0f, 1e-4f);
    EXPECT_NEAR(Quat::Angle(Player().rotation(), target) / turn, 1 - 5 / 60.0f, 0.005f);
    EXPECT_NEAR((enemy->transform().position() - config.revealPositionRight).Length(),
                (Player().position() - config.revealPositionLeft).Length(), 1e-5f);
    EXPECT_EQ(Player().localScale(), Vec3::One()) << "the reveal leaves the scale alone";
}

TEST_F(RevealTest, TwoPressesInConsecutiveFramesFlipThenEndAfterOneTickTowardsTheFlip) {
    PaintingControllerChannels::PaintingFinished.Raise();
    // Two seconds bring the rotation practically onto the unflipped pose, so the flip starts
    // almost 180 degrees away from its target.
    fixture.StepFrames(120);
    const Quat beforeFlip = Player().rotation();
    PressFrame();
    EXPECT_TRUE(controller->revealed()) << "the first press flips";
    EXPECT_TRUE(watch.Count("RevealingController.RevealingFinished") == 0);
    // That tick moved towards the unflipped pose; the next one turns to the flip.
    PressFrame();
    EXPECT_EQ(watch.Count("RevealingController.RevealingFinished"), 1) << "the second press ends the reveal";
    EXPECT_FALSE(controller->isRevealing());
    const Quat flipped = Quat::Euler(config.revealRotationLeft + Vec3{0, 180, 0});
    EXPECT_LT(Quat::Angle(Player().rotation(), flipped), Quat::Angle(beforeFlip, flipped))
        << "one tick of motion towards the flipped pose";
    // One tick closes only a small part of the nearly 180 degrees; falling below 100 would take
    // several.
    EXPECT_GT(Quat::Angle(Player().rotation(), flipped), 100) << "only one";

    // Afterwards nothing moves here and presses do nothing.
    const Vec3 at = Player().position();
    PressFrame();
    fixture.StepFrames(10);
    PressFrame();
    EXPECT_EQ(Player().position(), at);
    EXPECT_EQ(watch.Count("RevealingController.RevealingFinished"), 1);
    EXPECT_FALSE(controller->revealed());
}

TEST_F(RevealTest, PressesBeforeTheFinishDoNothingAndTheNextRevealStartsUnflipped) {
    PressFrame();
    fixture.StepFrames(2);
    EXPECT_FALSE(controller->revealed());
    EXPECT_EQ(Player().position(), Vec3::Zero()) << "no reveal, no motion";

    // Two rounds, because a flip left over from the first would make the second start flipped and
    // end on its first press.
    for (int round = 0; round < 2; ++round) {
        PaintingControllerChannels::PaintingFinished.Raise();
        EXPECT_FALSE(controller->revealed()) << "round " << round << " starts unflipped";
        PressFrame();
        PressFrame();
    }
    EXPECT_EQ(watch.Count("RevealingController.RevealingStarted"), 2);
    EXPECT_EQ(watch.Count("RevealingController.RevealingFinished"), 2);
}

TEST_F(RevealTest, APressOnABlockingUiButtonCountsToo) {
    EventSystem events;
    // The event system is a local object, so it is removed from the engine again at the end of the
    // test, before it goes.
    fixture.engine().AddSystem(&events);
    GameObject& ui = fixture.scene().CreateObject("UI");
    ui.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    ui.AddComponent<Canvas>();
    GameObject& buttonObject = ui.CreateChild("Button");
    // Anchors from 0 to 1 stretch the button over the whole canvas, so the press of PressFrame()
    // lands on it.
    buttonObject.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
    buttonObject.AddComponent<Image>();
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&clicks};
    Subscriptions subs;
    subs.Add<&Counter::On>(button.onClick, &counter);

    PaintingControllerChannels::PaintingFinished.Raise();
    PressFrame();
    // Lets the release through in a frame of its own, which completes the first click before the
    // second press.
    fixture.StepFrames(1);
    PressFrame();
    fixture.StepFrames(1);
    EXPECT_EQ(clicks, 2) << "the button took both taps";
    EXPECT_EQ(watch.Count("RevealingController.RevealingFinished"), 1) << "and the reveal counted both presses";
    subs.Clear();
    fixture.engine().RemoveSystem(&events);
}

TEST_F(RevealTest, ALongFrameLandsExactlyOnThePose) {
    fixture.SetDeltaTime(0.25f);  // × rotate speed 5 ≥ 1; × movement speed 1 below 1
    // Set after the config was bound and still effective, as the controller was given its address.
    config.movementSpeed = 4;     // 0.25 × 4 = 1
    PaintingControllerChannels::PaintingFinished.Raise();
    // The turn's share would be 0.25 × 5 = 1.25. It is held at 1, so one tick ends exactly on the
    // pose instead of beyond it.
    fixture.StepFrames(1);
    EXPECT_EQ(Player().position(), config.revealPositionLeft);
    EXPECT_EQ(Player().rotation(), Quat::Euler(config.revealRotationLeft));
    EXPECT_EQ(enemy->transform().position(), config.revealPositionRight);
    EXPECT_EQ(enemy->transform().rotation(), Quat::Euler(config.revealRotationRight));
}

}  // namespace
}  // namespace pd
