// The camera rig: the framing each stage channel picks, the eased approach
// (dt × speed, each quantity with its own speed, clamped to a jump), a change
// in mid-glide, a missing framing, and the content check of the state ids.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/config/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/camera/CameraConfig.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraView.h"
#include "game/contest/JudgesControllerChannels.h"
#include "game/contest/RevealingControllerChannels.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesControllerChannels.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Builds a small camera rig in a test scene, hands a CameraController a list of framings and
// checks where the nodes and the lens stand after a counted number of fixed ticks. CameraRig wires
// up the scene for most tests: framings are added first, one is picked by ChangeCameraState or by
// raising a stage, reveal or judging channel, and StepFrames then lets the rig ease towards it.
// One test builds its own live scene, because it is about a view that appears late. The last two
// tests need no scene and run the content validation on the configs directly.
constexpr const char* kMissingJudges =
    "[CAMERA] Missing camera state of id: Judges. Please add a config file of that state before trying to use it.";

/// A framing whose every speed is `speed`.
std::unique_ptr<CameraStateConfig> Framing(const std::string& id, Vec3 offset, float distance, Vec3 euler, float fov,
                                           Vec2 clipping, float speed) {
    auto s = std::make_unique<CameraStateConfig>();
    s->SetName("CameraState" + id);
    // The id is kept apart from the asset name: the duplicate test gives a framing another name
    // and still expects the clash to be found by its id.
    s->stateId = id;
    s->movementOffset = offset;
    // The distance is given as a positive length, while the distance node ends up at local z =
    // -distance: a framing of 5 pulls the node from z -1 towards z -5.
    s->distance = distance;
    s->rotation = euler;
    s->fieldOfView = fov;
    s->clipping = clipping;
    // One speed for all five quantities keeps the expected fraction the same everywhere; a test
    // that needs them to differ overwrites single speeds after adding the framing.
    s->movementChangeSpeed = s->distanceChangeSpeed = s->rotationChangeSpeed = s->fieldOfViewChangeSpeed =
        s->clippingChangeSpeed = speed;
    return s;
}

// Compares axis by axis, so a failure shows which component is off, and carries the caller's text
// to tell which step it was.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

/// A rig (position, rotation and distance nodes, the camera) starting at
/// the origin, looking along +z from 1 m, lens 60° 0.3 … 100, and its
/// controller over the framings added with Add().
class CameraRig {
public:
    // The scene is built while not live, so the view has its nodes and the controller its config
    // before any component starts; dt is the length of every tick that StepFrames runs.
    explicit CameraRig(float dt) : fixture(/*live=*/false, dt) {
        GameObject& rig = fixture.scene().CreateObject("CameraRig");
        GameObject& rotation = rig.CreateChild("Rotation");
        GameObject& distance = rotation.CreateChild("Distance");
        // The sideways offsets of 0.3 and -0.2 are there so that a test can see them cleared; the
        // z of -1 is the starting distance of 1 m.
        distance.transform().SetLocalPosition({0.3f, -0.2f, -1});
        // The camera hangs below position, rotation and distance in that order, so turning the
        // rotation node swings the camera around the rig's position instead of on the spot.
        camera = &distance.CreateChild("Main Camera").AddComponent<Camera>();
        // These lens values are the start of the gaps in the tests' formulas, such as 60 - 20 * f
        // for the field of view; changing them means changing the expectations too.
        camera->fieldOfView = 60;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 100;
        view = &rig.AddComponent<CameraView>();
        view->positionTransform = &rig.transform();
        view->rotationTransform = &rotation.transform();
        view->distanceTransform = &distance.transform();
        view->cameraObject = camera;
        controller = &fixture.scene().CreateObject("CameraController").AddComponent<CameraController>();
        // The container and injector are needed only while the controller is wired up. The config
        // is bound by address and must stay a member, since Add() fills it after this constructor
        // has finished and the controller still finds those framings.
        DiContainer container;
        container.Bind(&config);
        std::vector<std::string> errors;
        Injector injector(container, "CameraController", errors);
        controller->DeclareInjections(injector);
        // Comes last, when the nodes and the injected config are all in place.
        fixture.GoLive();
    }

    // The config stores plain pointers and `owned` keeps the framings alive. The pointer is taken
    // before the move, which empties `s`, and the returned reference stays valid as `owned` grows,
    // because the framing itself lives on the heap.
    CameraStateConfig& Add(std::unique_ptr<CameraStateConfig> s) {
        config.cameraStates.push_back(s.get());
        owned.push_back(std::move(s));
        return *owned.back();
    }

    Transform& position() { return *view->positionTransform; }
    Transform& rotation() { return *view->rotationTransform; }
    Transform& distance() { return *view->distanceTransform; }

    testing::SceneFixture fixture;
    CameraConfig config;
    std::vector<std::unique_ptr<CameraStateConfig>> owned;
    Camera* camera = nullptr;
    CameraView* view = nullptr;
    CameraController* controller = nullptr;
};

// The six framings are alike except for their ids, so the test compares the id of the current
// state and runs no tick: the choice has to be made during the raise itself.
TEST(CameraTest, EachStageChannelPicksItsFraming) {
    CameraRig rig(1.0f / 60);
    for (const char* id :
         {"MainMenu", "Gameplay", "Revealing", "Judges", "StageFinishedSuccess", "StageFinishedFailure"})
        rig.Add(Framing(id, {}, 1, {}, 60, {0.1f, 10}, 1));
    struct Case {
        const char* channel;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*raise)();
        const char* framing;
    } cases[] = {
        {"RequestStageSpawn", [] { StagesControllerChannels::RequestStageSpawn.Raise(0, nullptr); }, "MainMenu"},
        {"StageStarted", [] { StagesControllerChannels::StageStarted.Raise(0); }, "Gameplay"},
        {"RevealingStarted", [] { RevealingControllerChannels::RevealingStarted.Raise(); }, "Revealing"},
        {"JudgingStarted", [] { JudgesControllerChannels::JudgingStarted.Raise(); }, "Judges"},
        {"StageFinished won", [] { StagesControllerChannels::StageFinished.Raise(0, true); }, "StageFinishedSuccess"},
        {"StageFinished lost", [] { StagesControllerChannels::StageFinished.Raise(0, false); }, "StageFinishedFailure"},
    };
    // The cases share one rig, so each one also switches away from the framing before it. Won and
    // lost go through the same channel and differ only in its bool.
    for (const Case& c : cases) {
        c.raise();
        ASSERT_NE(rig.controller->currentCameraState(), nullptr) << c.channel;
        EXPECT_EQ(rig.controller->currentCameraState()->stateId, c.framing) << c.channel;
    }
    // An id that was not found would have left an error here.
    EXPECT_TRUE(rig.fixture.log().entries.empty());
}

// Each case gets a fresh rig, so every gap is measured from the same start after exactly one tick.
TEST(CameraTest, EveryQuantityClosesDtTimesItsSpeedOfItsGapAndJumpsFromOne) {
    struct Case {
        const char* name;
        float dt, speed;
        // Equals min(1, min(dt, 1/3) × speed). The case of dt 0.6 and speed 2 shows the cap: 1/3 ×
        // 2 gives 2/3, where the uncapped 1.2 would have landed on the target.
        float fraction;  // of every gap, after one tick
    } cases[] = {
        {"speed 2 at dt 0.1 closes a fifth", 0.1f, 2, 0.2f},
        {"speed 0.5 at dt 0.1 closes a twentieth", 0.1f, 0.5f, 0.05f},
        {"speed 6 at dt 0.2 (1.2) lands on the target", 0.2f, 6, 1},
        {"dt 0.6 arrives capped at 1/3 s: speed 2 closes two thirds", 0.6f, 2, 2.0f / 3},
        {"speed 3 at the capped dt (exactly 1) lands", 0.6f, 3, 1},
        {"speed 0 freezes", 0.1f, 0, 0},
    };
    for (const Case& c : cases) {
        CameraRig rig(c.dt);
        // Every quantity has a gap to close: the field of view goes from 60 to 40, the near plane
        // from 0.3 to 1.3 and the far plane from 100 to 20.3, a gap of 79.7.
        rig.Add(Framing("Gameplay", {1, 2, 3}, 5, {0, 90, 0}, 40, {1.3f, 20.3f}, c.speed));
        rig.controller->ChangeCameraState("Gameplay");
        rig.fixture.StepFrames(1);
        const float f = c.fraction;
        ExpectNear(rig.position().position(), Vec3{1, 2, 3} * f, c.name);
        // The gap runs from -1 to -5, so a fraction of 0.2 gives -1 - 0.8 = -1.8.
        EXPECT_NEAR(rig.distance().localPosition().z, -1 + (-5 + 1) * f, 1e-4f) << c.name;
        EXPECT_NEAR(rig.camera->fieldOfView, 60 - 20 * f, 1e-3f) << c.name;
        EXPECT_NEAR(rig.camera->nearClipPlane, 0.3f + f, 1e-4f) << c.name;
        EXPECT_NEAR(rig.camera->farClipPlane, 100 - 79.7f * f, 1e-3f) << c.name;
        // The rotation: the normalised lerp of (0, 0, 0, 1) and the target.
        const Quat target = Quat::Euler(0, 90, 0);
        // The start is the identity, so only w gets the extra 1 - f. At f = 0.2 this gives about
        // 17.1° of the 90° turn, where an even turn by angle would give 18°; the tolerance of
        // 0.05° tells the two apart.
        const Quat want = Quat{target.x * f, target.y * f, target.z * f, (1 - f) + target.w * f}.Normalized();
        EXPECT_NEAR(Quat::Angle(rig.rotation().rotation(), want), 0, 0.05f) << c.name;
    }
}

TEST(CameraTest, EachQuantityEasesAtItsOwnSpeed) {
    CameraRig rig(0.1f);
    // Speed 0 holds everything still, so whatever moves does so by one of the two speeds set
    // below.
    CameraStateConfig& s = rig.Add(Framing("Gameplay", {10, 0, 0}, 1, {}, 50, {0.3f, 100}, 0));
    s.movementChangeSpeed = 5;  // half the gap per tick
    // A tenth of the gap from 60 to 50, which gives 59 after the tick.
    s.fieldOfViewChangeSpeed = 1;
    rig.controller->ChangeCameraState("Gameplay");
    rig.fixture.StepFrames(1);
    EXPECT_NEAR(rig.position().position().x, 5, 1e-4f);
    EXPECT_NEAR(rig.camera->fieldOfView, 59, 1e-4f);
}

TEST(CameraTest, AChangeInMidGlideEasesOnFromThereWithTheNewSpeeds) {
    CameraRig rig(0.1f);
    rig.Add(Framing("Revealing", {10, 0, 0}, 3, {}, 60, {0.3f, 100}, 5));  // half of the gap per tick
    rig.Add(Framing("Judges", {0, 10, 0}, 1, {}, 60, {0.3f, 100}, 2));     // a fifth
    rig.controller->ChangeCameraState("Revealing");
    rig.fixture.StepFrames(1);
    ExpectNear(rig.position().position(), {5, 0, 0}, "half way to the reveal");
    // Half of the gap from -1 to -3.
    EXPECT_NEAR(rig.distance().localPosition().z, -2, 1e-4f);
    // Goes through the channel, not a direct call, and runs no tick, so the rig must stand exactly
    // where the glide had brought it.
    JudgesControllerChannels::JudgingStarted.Raise();
    ExpectNear(rig.position().position(), {5, 0, 0}, "the change itself moves nothing");
    rig.fixture.StepFrames(1);
    // The gap is now measured from (5, 0, 0) to (0, 10, 0), that is (-5, 10, 0); a fifth of it is
    // (-1, 2, 0). Easing from the old starting point would give (0, 2, 0) instead.
    ExpectNear(rig.position().position(), {4, 2, 0}, "a fifth of the way from half-way to the judges");
    EXPECT_NEAR(rig.distance().localPosition().z, -1.8f, 1e-4f);
}

TEST(CameraTest, AMissingFramingLogsOncePerAttemptAndHoldsTheRigUntilTheNextGoodOne) {
    CameraRig rig(0.1f);
    rig.Add(Framing("Revealing", {10, 0, 0}, 3, {}, 50, {0.3f, 100}, 5));
    rig.Add(Framing("StageFinishedSuccess", {0, 0, 10}, 3, {}, 50, {0.3f, 100}, 5));
    rig.controller->ChangeCameraState("Revealing");
    rig.fixture.StepFrames(1);
    const Vec3 held = rig.position().position();

    // No framing with the id Judges was added. The current state becomes null instead of staying
    // on the old framing.
    JudgesControllerChannels::JudgingStarted.Raise();
    EXPECT_EQ(rig.controller->currentCameraState(), nullptr);
    // Had the reveal framing stayed in force, five more ticks would have carried x from 5 to about
    // 9.84.
    rig.fixture.StepFrames(5);
    ExpectNear(rig.position().position(), held, "frozen while the framing is missing");
    EXPECT_NEAR(rig.camera->fieldOfView, 55, 1e-4f);
    JudgesControllerChannels::JudgingStarted.Raise();
    // Two raises give two errors, and the five ticks between them add none. The assert also guards
    // the indexing of the entries below.
    ASSERT_EQ(rig.fixture.log().Count(LogLevel::Error), 2);
    EXPECT_EQ(rig.fixture.log().entries[0].message, kMissingJudges);
    EXPECT_EQ(rig.fixture.log().entries[1].message, kMissingJudges);

    StagesControllerChannels::StageFinished.Raise(0, true);
    rig.fixture.StepFrames(1);
    // Half of the way from the held (5, 0, 0) to (0, 0, 10).
    ExpectNear(rig.position().position(), {2.5f, 0, 5}, "moving again, from where it stood");
    EXPECT_EQ(rig.fixture.log().Count(LogLevel::Error), 2);
}

TEST(CameraTest, TheDistanceNodeKeepsOnlyItsDepth) {
    CameraRig rig(0.1f);
    // The target distance is 2, but at speed 0 the depth must stay at -1. The x and y offsets the
    // rig was built with go to zero all the same, so they do not depend on any speed.
    rig.Add(Framing("MainMenu", {}, 2, {}, 60, {0.3f, 100}, 0));  // nothing eases
    rig.controller->ChangeCameraState("MainMenu");
    rig.fixture.StepFrames(1);
    EXPECT_EQ(rig.distance().localPosition(), (Vec3{0, 0, -1}));
}

TEST(CameraTest, AFramingOfTheNegatedQuaternionTurnsNothing) {
    CameraRig rig(0.1f);
    rig.rotation().SetRotation(Quat::Euler(20, 0, 0));
    // 360° more about y: the same orientation as a quaternion of opposite sign.
    rig.Add(Framing("MainMenu", {}, 1, {20, 360, 0}, 60, {0.3f, 100}, 2));
    const Quat start = rig.rotation().rotation();
    // Checks the setup: unless the two quaternions really have opposite signs, the rest would
    // prove nothing.
    ASSERT_LT(Quat::Dot(start, Quat::Euler(20, 360, 0)), -0.999f);
    const Vec3 forward = rig.rotation().forward();
    rig.controller->ChangeCameraState("MainMenu");
    // Looked at after every tick, since a swing out and back would not show in the final pose
    // alone.
    for (int i = 0; i < 3; ++i) {
        rig.fixture.StepFrames(1);
        EXPECT_LT(Quat::Angle(rig.rotation().rotation(), start), 0.01f) << "tick " << i;
        ExpectNear(rig.rotation().forward(), forward, "the view direction");
    }
}

TEST(CameraTest, TheRigWaitsForItsViewAndALaterViewReplacesIt) {
    // Live from the start, so components added later start up in a running scene, unlike in
    // CameraRig.
    testing::SceneFixture fixture(/*live=*/true, 0.1f);
    CameraConfig config;
    // Speed 100 at dt 0.1 gives 10, clamped to 1, so a single tick lands on the target and exact
    // comparison works.
    auto gameplay = Framing("Gameplay", {1, 0, 0}, 1, {}, 60, {0.3f, 100}, 100);
    config.cameraStates = {gameplay.get()};
    auto& controller = fixture.scene().CreateObject("CameraController").AddComponent<CameraController>();
    DiContainer container;
    container.Bind(&config);
    std::vector<std::string> errors;
    Injector injector(container, "CameraController", errors);
    controller.DeclareInjections(injector);
    controller.ChangeCameraState("Gameplay");
    fixture.StepFrames(2);  // no view yet: nothing to move, nothing breaks

    auto makeView = [&](const char* name) {
        GameObject& o = fixture.scene().CreateObject(name);
        auto& v = o.AddComponent<CameraView>();
        // Only the position node is assigned; the other node pointers and the camera stay as the
        // component made them, and the position must still be moved.
        v.positionTransform = &o.transform();
        return &v;
    };
    // The framing was picked before this view existed and is applied to it without being asked for
    // again.
    CameraView* first = makeView("First");
    fixture.StepFrames(1);  // announces itself before its first tick, then is moved in the ticks
    EXPECT_EQ(controller.cameraView(), first);
    EXPECT_EQ(first->transform().position(), (Vec3{1, 0, 0}));
    // The first view stays in the scene; the controller switches to the one that announced itself
    // last, and the new view reaches the current framing from its own starting place.
    CameraView* second = makeView("Second");
    fixture.StepFrames(1);
    EXPECT_EQ(controller.cameraView(), second);
    EXPECT_EQ(second->transform().position(), (Vec3{1, 0, 0}));
}

TEST(CameraTest, TwoFramingsWithOneIdAreAContentErrorNamingTheFileAndTheEntry) {
    CameraConfig config;
    config.SetSourceFile("config/CameraConfig.json");
    auto a = Framing("MainMenu", {}, 1, {}, 60, {0.3f, 100}, 1);
    auto b = Framing("Gameplay", {}, 1, {}, 60, {0.3f, 100}, 1);
    auto c = Framing("MainMenu", {}, 1, {}, 60, {0.3f, 100}, 1);
    // With a name of its own, this entry can clash with the first only through its id.
    c->SetName("CameraStateMenuCopy");
    config.cameraStates = {a.get(), b.get(), c.get()};
    ConfigErrors errors;
    AssetDatabase::Validate(config, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.all()[0].file, "config/CameraConfig.json");
    // The later of the two entries is reported, once, by its index in the list.
    EXPECT_EQ(errors.all()[0].fieldPath, "cameraStates[2]");
    EXPECT_NE(errors.all()[0].problem.find("\"MainMenu\""), std::string::npos) << errors.all()[0].problem;

    config.cameraStates = {a.get(), b.get()};
    // A fresh list, because the first one still holds the error found above.
    ConfigErrors none;
    AssetDatabase::Validate(config, none);
    EXPECT_TRUE(none.empty());
}

TEST(CameraTest, AFramingNeedsALensThatProjects) {
    struct Case {
        const char* name;
        Vec2 clipping;
        float fov;
        // The exact field paths expected, in order; an empty list means the framing must pass.
        std::vector<std::string> problems;
    } cases[] = {
        {"a working lens", {0.05f, 30}, 60, {}},
        {"no near plane", {0, 30}, 60, {"clipping"}},
        {"far before near", {2, 1}, 60, {"clipping"}},
        {"no field of view", {0.05f, 30}, 0, {"fieldOfView"}},
        {"a field of view of 180", {0.05f, 30}, 180, {"fieldOfView"}},
    };
    // Each framing is validated on its own, without a CameraConfig around it. The limits
    // themselves are refused: a near plane of 0 and fields of view of 0 and 180.
    for (const Case& c : cases) {
        auto s = Framing("MainMenu", {}, 1, {}, c.fov, c.clipping, 1);
        ConfigErrors errors;
        AssetDatabase::Validate(*s, errors);
        std::vector<std::string> fields;
        for (const ConfigError& e : errors.all()) fields.push_back(e.fieldPath);
        EXPECT_EQ(fields, c.problems) << c.name;
    }
}

}  // namespace
}  // namespace pd
