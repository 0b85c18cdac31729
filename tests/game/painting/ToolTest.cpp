// The painting tool: motion within limits, tilt, dip, the colour swap; the
// tip's bend; the paint ray's end points and switch.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaintingRaycastController.h"
#include "game/painting/PaintingToolTipView.h"
#include "game/painting/PaintingToolView.h"
#include "packages/di/SceneInjection.h"
#include "packages/meshpaint/RayPainter.h"
#include "tests/support/ChannelWatcher.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Drives the painting tool through its channels and reads the transforms back. One drag event
// reaches both the view, which moves and tilts the root's handles, and the tip, which bends;
// PaintingReadyChanged sets the dip, PaintTouched starts a colour swap, and IsPaintingChanged
// holds the bend and switches the ray painter. Moves and dips are read straight after the raise,
// while swaps and the tip's bend advance only with stepped frames at 60 per second. Rotations are
// compared by the angle between them in degrees, not component by component.
float AngleTo(const Quat& q, Vec3 euler) { return Quat::Angle(q, Quat::Euler(euler)); }

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A drag is multiplied by this speed, so a drag of 0.1 moves the tool by 0.2.
        config.toolMoveSpeed = 2;
        config.toolMoveLimitHorizontal = {-0.5f, 0.5f};
        config.toolMoveLimitVertical = {-0.4f, 0.4f};
        // The x value belongs to the lower limit and the y value to the upper one, with a blend
        // between them. Roll therefore runs from 10 at the left to -10 at the right, and pitch
        // from -5 at the bottom to 15 at the top.
        config.toolRotationChangeHorizontal = {10, -10};
        config.toolRotationChangeVertical = {-5, 15};
        config.toolDistanceChange = 0.3f;
        config.toolDistanceChangeAnimation = AnimationCurve::Linear(0, 0, 1, 1);
        GameObject& plane = fixture.scene().CreateObject("ToolPlane");
        // The plane is off the origin so that local and world positions of the tool differ, and
        // code that confuses the two gives a wrong result.
        plane.transform().SetLocalPosition({0, 1, -0.05f});
        tool = &plane.CreateChild("Tool");
        tool->transform().SetLocalPosition({0.2f, 0.2f, 0});  // authored pose: ignored by the first move
        GameObject& distance = tool->CreateChild("DistanceHandle");
        GameObject& rotation = distance.CreateChild("RotationHandle");
        view = &tool->AddComponent<PaintingToolView>();
        view->distanceHandle = &distance.transform();
        view->rotationHandle = &rotation.transform();
        GameObject& tip1 = rotation.CreateChild("Tip1");
        // Tip2 hangs under Tip1, so equal local rotations add up along the tip and its end turns
        // further than its base.
        GameObject& tip2 = tip1.CreateChild("Tip2");
        tip = &tool->AddComponent<PaintingToolTipView>();
        tip->tipTransforms = {&tip1.transform(), &tip2.transform()};
        tipRenderer = &tip2.AddComponent<Renderer>();
        tipRenderer->SetMaterial(0, sharedTipMaterial);
        tip->tipRenderer = tipRenderer;
        painter = &tool->AddComponent<RayPainter>();
        // The ray's ends are placed in the scene on their own, not under the tool, so they follow
        // it only if the raycast controller moves them.
        start = &fixture.scene().CreateObject("RayStart");
        end = &fixture.scene().CreateObject("RayEnd");
        ray = &tool->AddComponent<PaintingRaycastController>();
        ray->raycastStart = &start->transform();
        ray->raycastEnd = &end->transform();
        DiContainer c;
        c.Bind(&config);
        BindScene(fixture.scene(), {}, c);
        fixture.GoLive();
        // Watching begins after the scene is live, so the count below covers the moves made by the
        // test and nothing raised during start-up.
        watch.Watch(PaintingToolView::WorldPositionChanged);
        fixture.StepFrames(1);
    }

    void Move(Vec2 drag) { PaintingController::ToolMoveRequested.Raise(drag); }

    testing::SceneFixture fixture{false};
    testing::ChannelWatcher watch;
    PaintingConfig config;
    GameObject* tool = nullptr;
    PaintingToolView* view = nullptr;
    PaintingToolTipView* tip = nullptr;
    Renderer* tipRenderer = nullptr;
    std::shared_ptr<Material> sharedTipMaterial = std::make_shared<Material>("Tip");
    RayPainter* painter = nullptr;
    PaintingRaycastController* ray = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
};

TEST_F(ToolTest, BeforeTheFirstTickTheRootTakesTheConfiguredRotation) {
    EXPECT_LT(AngleTo(tool->transform().localRotation(), {-100, 0, -15}), 0.01f);
}

TEST_F(ToolTest, TheFirstMoveStartsFromTheOriginAndClampsWithoutAccumulating) {
    Move({0.1f, -0.05f});
    // From the origin this is 0 + 0.1 * 2 = 0.2 on x and -0.05 * 2 = -0.1 on y. Starting from the
    // authored pose would give 0.4 and 0.1 instead.
    EXPECT_NEAR(tool->transform().localPosition().x, 0.2f, 1e-6);
    EXPECT_NEAR(tool->transform().localPosition().y, -0.1f, 1e-6);
    EXPECT_EQ(tool->transform().localPosition().z, 0.0f);
    for (int i = 0; i < 10; ++i) Move({1, 0});  // far past the limit
    EXPECT_FLOAT_EQ(view->currentPosition().x, 0.5f);
    Move({-0.05f, 0});  // the first drag back moves at once
    // The stored position itself is clamped: 0.5 - 0.05 * 2 = 0.4. If the ten drags had piled up
    // past the limit, this small drag back would leave the tool at the edge.
    EXPECT_NEAR(view->currentPosition().x, 0.4f, 1e-6);
    // One move, ten at the limit and one back make 12, so the event is raised even when clamping
    // leaves the position unchanged.
    EXPECT_EQ(watch.Count("PaintingToolView.WorldPositionChanged"), 12);
}

TEST_F(ToolTest, TiltIsTheConfiguredAngleAtEachLimit) {
    struct Case {
        const char* name;
        Vec2 drag;
        Vec3 euler;  // (pitch, 0, roll) of the rotation handle
    } cases[] = {
        {"bottom left", {-9, -9}, {-5, 0, 10}},
        {"top right", {9, 9}, {15, 0, -10}},
        {"centre", {-0.25f, -0.2f}, {5, 0, 0}},  // back from top right to the middle
    };
    for (const auto& c : cases) {
        Move(c.drag);
        EXPECT_LT(AngleTo(view->rotationHandle->localRotation(), c.euler), 0.01f) << c.name;
    }
    // Equal limits: no motion on that axis and the first tilt value.
    config.toolMoveLimitVertical = {0.1f, 0.1f};
    Move({0, 5});
    EXPECT_FLOAT_EQ(view->currentPosition().y, 0.1f);
    Move({0, -5});
    EXPECT_FLOAT_EQ(view->currentPosition().y, 0.1f);
    EXPECT_LT(AngleTo(view->rotationHandle->localRotation(), {-5, 0, 0}), 0.01f);
}

TEST_F(ToolTest, DipFollowsTheCurveOfTheReadyProgress) {
    PaintingController::PaintingReadyChanged.Raise(0.5f);
    // The dip is the configured distance times the curve at the given progress: 0.3 * 0.5 = 0.15,
    // applied without a frame.
    EXPECT_NEAR(view->distanceHandle->localPosition().y, 0.15f, 1e-6);
    PaintingController::PaintingReadyChanged.Raise(0.0f);
    EXPECT_EQ(view->distanceHandle->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ToolTest, ASwapLastsHalfASecondIgnoresDragsAndReturnsHome) {
    // Home is taken in world space before the touch, because the swap sends the handle to a world
    // position and must bring it back to exactly this place.
    const Vec3 home = view->distanceHandle->position();
    const Vec3 blob{0.7f, 0.3f, -0.4f};
    PaintColorView::PaintTouched.Raise(blob);
    Move({0.2f, 0.2f});      // ignored, not queued
    // Half of the swap's 30 frames, so the handle is at its far point and has not yet turned back.
    fixture.StepFrames(15);  // timer 0.5: at the blob
    Vec3 p = view->distanceHandle->position();
    EXPECT_NEAR(p.x, blob.x, 1e-4);
    EXPECT_NEAR(p.z, blob.z, 1e-4);
    EXPECT_LT(AngleTo(view->rotationHandle->localRotation(), {55, 0, 0}), 0.05f);
    int frames = 15;
    // The bound of 100 frames ends the loop if the swap never finishes, and the frame checks below
    // then report it.
    while (view->isSwapping() && frames < 100) {
        fixture.StepFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 30) << "about 0.5 s at 60 ticks per second";
    // One extra frame is allowed because a timer built from rounded steps may fall just short of
    // its end at frame 30.
    EXPECT_LE(frames, 31);
    const Vec3 back = view->distanceHandle->position();
    EXPECT_NEAR(back.x, home.x, 1e-6);
    EXPECT_NEAR(back.y, home.y, 1e-6);
    EXPECT_NEAR(back.z, home.z, 1e-6);
    EXPECT_EQ(view->currentPosition(), (Vec3{0, 0, 0})) << "drags during the swap were dropped";
}

TEST_F(ToolTest, ASecondTouchMidSwapEndsAtTheFirstBlob) {
    const Vec3 first{0.7f, 0.3f, -0.4f}, second{-0.7f, 0.3f, -0.4f};
    PaintColorView::PaintTouched.Raise(first);
    fixture.StepFrames(15);
    // The second touch takes the pose of this moment as the one to return to. After 30 more frames
    // the handle is back at the first blob, not at home.
    PaintColorView::PaintTouched.Raise(second);  // starts from the current pose: at the first blob
    fixture.StepFrames(30);
    Vec3 p = view->distanceHandle->position();
    EXPECT_NEAR(p.x, first.x, 1e-3);
    EXPECT_NEAR(p.z, first.z, 1e-3);
    // A dip writes the handle's local position outright instead of adding to it, so progress 0
    // clears whatever offset the interrupted swap left.
    PaintingController::PaintingReadyChanged.Raise(0.0f);  // the next dip puts it back
    EXPECT_EQ(view->distanceHandle->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ToolTest, TipBendsAgainstTheDragSaturatesAndStraightensOnlyWhenNotPainting) {
    PaintingController::IsPaintingChanged.Raise(true);
    PaintingController::ToolMoveRequested.Raise(Vec2{0, 0.05f});
    fixture.StepFrames(1);
    // The bend is the negated drag without the tool's speed factor: 0.05 gives -0.05, not -0.1.
    // That bend turns each joint by 1 degree.
    EXPECT_NEAR(tip->currentBendVector().y, -0.05f, 1e-6);
    EXPECT_LT(AngleTo(tip->tipTransforms[0]->localRotation(), {0, -1, 0}), 0.01f);
    EXPECT_EQ(tip->tipTransforms[1]->localRotation(), tip->tipTransforms[0]->localRotation());
    // The 40 drags add up to 4 on each axis, far beyond the cap of 1, and no frame passes between
    // them.
    for (int i = 0; i < 40; ++i) PaintingController::ToolMoveRequested.Raise(Vec2{-0.1f, -0.1f});
    EXPECT_FLOAT_EQ(tip->currentBendVector().y, 1.0f);
    EXPECT_FLOAT_EQ(tip->currentBendVector().z, 1.0f);
    fixture.StepFrames(10);
    EXPECT_FLOAT_EQ(tip->currentBendVector().y, 1.0f) << "held while painting";
    PaintingController::IsPaintingChanged.Raise(false);
    fixture.StepFrames(1);
    EXPECT_NEAR(tip->currentBendVector().y, 1.0f - 1.0f / 60.0f, 1e-5);
    fixture.StepFrames(59);
    // Each frame keeps 59/60 of the bend, so after 60 frames about 0.365 is left. A straight-line
    // return would already have reached 0.
    EXPECT_NEAR(tip->currentBendVector().y, std::pow(1.0f - 1.0f / 60.0f, 60.0f), 1e-4);
}

TEST_F(ToolTest, TipTakesThePaintColourOnAMaterialOfItsOwn) {
    PaintingController::ColorChanged.Raise(Color{0, 1, 0, 1});
    EXPECT_EQ(tipRenderer->sharedMaterial()->color, (Color{0, 1, 0, 1}));
    // The tip has to switch to its own copy before colouring, or everything else drawn with this
    // material would turn green too.
    EXPECT_EQ(sharedTipMaterial->color, Color::White()) << "the shared material is untouched";
}

TEST_F(ToolTest, RayEndsSitAroundTheRootAndThePainterRunsOnlyWhilePainting) {
    EXPECT_EQ(painter->pointA, &start->transform());
    EXPECT_EQ(painter->pointB, &end->transform());
    EXPECT_FALSE(painter->enabled());
    Move({0.1f, 0.1f});
    const Vec3 root = tool->transform().position();
    // The ends sit 0.1 before and behind the root along world z and are already in place right
    // after the move, without a frame in between.
    EXPECT_NEAR(start->transform().position().z, root.z - 0.1f, 1e-5);
    EXPECT_NEAR(end->transform().position().z, root.z + 0.1f, 1e-5);
    EXPECT_NEAR(end->transform().position().x, root.x, 1e-5);
    PaintingController::IsPaintingChanged.Raise(true);
    EXPECT_TRUE(painter->enabled());
    PaintingController::IsPaintingChanged.Raise(false);
    EXPECT_FALSE(painter->enabled());
}

}  // namespace
}  // namespace pd
