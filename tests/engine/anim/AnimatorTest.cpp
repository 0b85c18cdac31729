// Animator: triggers and their consumption, any-state and parameter
// transitions, exit times, curve and callback clips on named children,
// cross-fades, per-copy binding, the frame a trigger takes effect in, and
// allocation-free ticks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CallbackClip.h"
#include "engine/anim/CurveClip.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

using Cond = AnimatorCondition;

/// A clip that holds the target "Child" at x = v.
std::shared_ptr<CurveClip> HoldX(const std::string& name, float v, const std::string& path = "Child") {
    auto c = std::make_shared<CurveClip>(name, 1.0f);
    // Only the x curve is given; the two empty curves leave y and z unkeyed, so a test can set
    // those itself and see them kept. The default path matches the child that Rig makes.
    c->AddCurves(path, AnimatedProperty::LocalPosition, AnimationCurve::Constant(v), {}, {});
    return c;
}

// One scene holding a root with a child named "Child", plus a controller that is still empty. The
// members initialise in declaration order, and that order matters: the scene must exist before
// root, and root before child.
struct Rig {
    testing::SceneFixture f;
    GameObject& root = f.scene().CreateObject("Rig");
    GameObject& child = root.CreateChild("Child");
    std::shared_ptr<AnimatorController> c = std::make_shared<AnimatorController>();

    // Tests fill the controller first and attach afterwards, because the animator starts in the
    // controller's first state. It shares the controller with the rig rather than taking it over.
    Animator& Attach() { return root.AddComponent<Animator>(c); }
    float x() const { return child.transform().localPosition().x; }
};

TEST(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
    Rig r;
    r.c->AddState("Idle");
    r.c->AddState("Wave");
    // Naming a trigger in a condition is enough to declare it: nothing here adds the parameter
    // separately, yet the test ends with no warnings logged.
    r.c->AddTransition("Idle", "Wave", {Cond::Trigger("Wave")});
    r.c->AddTransition("Wave", "Idle", {Cond::Trigger("Rest")});
    Animator& a = r.Attach();

    EXPECT_EQ(a.currentStateName(), "Idle") << "the first state is the default";
    a.SetTrigger("Wave");
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("Wave"));
    EXPECT_FALSE(a.IsTriggerSet("Wave")) << "the transition consumed its trigger";

    // A trigger no transition of the current state uses waits for one.
    a.SetTrigger("Wave");
    // Wave has one way out, which needs "Rest", so three ticks go by without touching the pending
    // "Wave" trigger.
    r.f.StepFrames(3);
    EXPECT_TRUE(a.IsInState("Wave"));
    EXPECT_TRUE(a.IsTriggerSet("Wave"));
    a.SetTrigger("Rest");
    // Both triggers are set now, but one tick takes just one transition: "Rest" leads to Idle, and
    // "Wave" is left for the following tick.
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("Idle"));
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("Wave")) << "the pending trigger fires as soon as a transition can use it";

    // ResetTrigger withdraws a pending trigger.
    a.SetTrigger("Rest");
    a.ResetTrigger("Rest");
    r.f.StepFrames(2);
    EXPECT_TRUE(a.IsInState("Wave"));
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning), 0);
}

TEST(AnimatorTest, AnyStateTransitionsFireFromEveryStateAndComeFirst) {
    Rig r;
    r.c->AddState("Open");
    r.c->AddState("Closing");
    r.c->AddState("Closed");
    r.c->AddTransition("Open", "Closed", {Cond::Trigger("Close")});  // shadowed by the any-state one
    r.c->AddTransition("Closed", "Open", {Cond::Trigger("Open")});
    // Barring self transitions matters for the end of the test: otherwise a second "Close" would
    // re-enter Closing and be consumed there.
    r.c->AddAnyStateTransition("Closing", {Cond::Trigger("Close")}, {.canTransitionToSelf = false});
    Animator& a = r.Attach();

    // The two starting points prove different things. Open has its own "Close" transition, which
    // must lose to the any-state one; Closed has none, so only the any-state transition can move
    // it.
    for (const char* from : {"Open", "Closed"}) {
        a.Play(from);
        a.SetTrigger("Close");
        r.f.StepFrames(1);
        EXPECT_EQ(a.currentStateName(), "Closing") << "from " << from;
    }
    // Without self transitions, the trigger stays set in the destination.
    a.SetTrigger("Close");
    r.f.StepFrames(2);
    EXPECT_TRUE(a.IsInState("Closing"));
    EXPECT_TRUE(a.IsTriggerSet("Close"));
}

TEST(AnimatorTest, ParameterConditionsPickTheState) {
    Rig r;
    r.c->AddState("Stand");
    for (int i = 0; i < 4; ++i) {
        r.c->AddState("Sit" + std::to_string(i));
        // Both conditions must hold, so the trigger decides when to sit and the index decides
        // which pose. With index 7 no transition matches and the animator stays in Stand.
        r.c->AddTransition("Stand", "Sit" + std::to_string(i), {Cond::Trigger("Sit"), Cond::IntEquals("SitIndex", i)});
    }
    r.c->AddState("High");
    r.c->AddState("Low");
    r.c->AddState("Happy");
    // The comparison is strict: a score of 11 moves to High, while 10 stays in Stand.
    r.c->AddTransition("Stand", "High", {Cond::IntGreater("Score", 10)});
    r.c->AddTransition("Stand", "Low", {Cond::IntLess("Score", -10)});
    r.c->AddTransition("Stand", "Happy", {Cond::If("Won", true), Cond::FloatGreater("Cheer", 0.5f)});

    // One row gives the parameter values for a fresh animator and the state expected after a
    // single tick.
    struct Case {
        const char* name;
        int sitIndex;
        bool sit;
        int score;
        bool won;
        float cheer;
        const char* expected;
    };
    const Case cases[] = {
        {"sit index 0", 0, true, 0, false, 0, "Sit0"},
        {"sit index 3", 3, true, 0, false, 0, "Sit3"},
        {"index without trigger", 2, false, 0, false, 0, "Stand"},
        {"index outside the poses", 7, true, 0, false, 0, "Stand"},
        {"greater", 0, false, 11, false, 0, "High"},
        {"not greater at the threshold", 0, false, 10, false, 0, "Stand"},
        {"less", 0, false, -11, false, 0, "Low"},
        {"bool and float both hold", 0, false, 0, true, 0.75f, "Happy"},
        {"bool alone is not enough", 0, false, 0, true, 0.25f, "Stand"},
    };
    for (const Case& k : cases) {
        // A new object per case starts again from Stand with its own parameter values, while all
        // of them share one controller. Values set for one case therefore cannot leak into the
        // next.
        GameObject& obj = r.f.scene().CreateObject(k.name);
        Animator& a = obj.AddComponent<Animator>(r.c);
        a.SetInteger("SitIndex", k.sitIndex);
        if (k.sit) a.SetTrigger("Sit");
        a.SetInteger("Score", k.score);
        a.SetBool("Won", k.won);
        a.SetFloat("Cheer", k.cheer);
        r.f.StepFrames(1);
        EXPECT_EQ(a.currentStateName(), k.expected) << k.name;
        // Unlike a trigger, an integer keeps its value after a transition has used it.
        EXPECT_EQ(a.GetInteger("SitIndex"), k.sitIndex) << k.name;
    }
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning), 0);
}

TEST(AnimatorTest, CurveClipPosesANamedDescendantAndEndsOnTheLastKey) {
    Rig r;
    GameObject& deep = r.child.CreateChild("Half");
    auto slide = std::make_shared<CurveClip>("Slide");  // length from the keys: 1 s
    const AnimationCurve x = AnimationCurve::EaseInOut(0, 0.5f, 1, 2.25f);
    slide->AddCurves("Child/Half", AnimatedProperty::LocalPosition, x, {}, {});
    slide->AddCurves("Child/Half", AnimatedProperty::LocalScale, AnimationCurve::Linear(0, 1, 1, 3), {}, {});
    r.c->AddState("Slide", slide);
    Animator& a = r.Attach();
    // The values differ from anything the clip produces, so x shows that the clip wrote and y = 7
    // shows that it left the unkeyed axis alone.
    deep.transform().SetLocalPosition({9, 7, 5});

    r.f.StepFrames(1);  // the first tick samples time 0
    EXPECT_FLOAT_EQ(deep.transform().localPosition().x, 0.5f);
    EXPECT_EQ(deep.transform().localPosition().y, 7) << "unkeyed components keep their value";
    // The first tick sampled time 0, so 30 more at 1/60 s reach 0.5 s. Scale runs linearly from 1
    // to 3 and is 2 there.
    r.f.StepFrames(30);
    EXPECT_FLOAT_EQ(a.stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(deep.transform().localPosition().x, x.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(deep.transform().localScale().x, 2.0f);
    // 71 ticks in all put the state at 70/60 s, past the 1 s clip. The pose stays on the last keys
    // while the normalized time goes on beyond 1.
    r.f.StepFrames(40);
    EXPECT_EQ(deep.transform().localPosition().x, 2.25f) << "held exactly on the last key";
    EXPECT_EQ(deep.transform().localScale().x, 3.0f);
    EXPECT_GT(a.normalizedTime(), 1.0f);
}

TEST(AnimatorTest, MissingTargetWarnsOnceAndTheRestStillPlays) {
    Rig r;
    auto clip = HoldX("Hold", 4);
    // This path has no object behind it, while the position curve from HoldX does have its target.
    // One clip thus mixes a good and a missing binding.
    clip->AddCurves("Child/Nope", AnimatedProperty::LocalScale, AnimationCurve::Constant(2), {}, {});
    r.c->AddState("Hold", clip);
    r.Attach();
    // Several ticks are needed to show that the warning is logged once and not on every sample.
    r.f.StepFrames(5);
    EXPECT_EQ(r.x(), 4);
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning, "'Rig': clip \"Hold\" of state \"Hold\" has no target \"Child/Nope\""),
              1);
}

TEST(AnimatorTest, ExitTimeAndCallbackClipsFollowTheClipLength) {
    Rig r;
    std::vector<float> seen;
    // The callback receives normalized time, not seconds: at 0.5 s into this 0.5 s clip it gets 1,
    // which turns the child to 90 degrees.
    auto wave = std::make_shared<CallbackClip>("Wave", 0.5f, [&](GameObject& root, float t) {
        seen.push_back(t);
        root.transform().Find("Child")->SetLocalEulerAngles({0, 0, 90 * t});
    });
    r.c->AddState("Wave", wave);
    r.c->AddState("Idle");
    // There are no conditions and no explicit exit time, so the transition waits for the end of
    // the clip and then fires by itself.
    r.c->AddTransition("Wave", "Idle", {}, {.hasExitTime = true});
    Animator& a = r.Attach();

    r.f.StepFrames(29);  // time 28/60 < 0.5
    EXPECT_TRUE(a.IsInState("Wave"));
    r.f.StepFrames(2);  // time 30/60: the clip's last pose, then the exit
    EXPECT_TRUE(a.IsInState("Idle"));
    // One sample per tick for 29 + 2 ticks, at times 0/60 to 30/60. The tick that leaves Wave
    // still samples it once.
    ASSERT_EQ(seen.size(), 31u);
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f) << "the clip is sampled at its end before the state is left";
    EXPECT_NEAR(r.child.transform().localEulerAngles().z, 90, 1e-3);
}

TEST(AnimatorTest, BlendCrossFadesFromThePoseAtTheTransition) {
    Rig r;
    r.c->AddState("Left", HoldX("Left", 0));
    r.c->AddState("Right", HoldX("Right", 10));
    r.c->AddTransition("Left", "Right", {Cond::Trigger("Go")}, {.blendDuration = 0.5f});
    Animator& a = r.Attach();
    r.f.StepFrames(2);
    ASSERT_EQ(r.x(), 0);

    a.SetTrigger("Go");
    // The tick that takes the transition already reports Right as the current state, but the blend
    // has weight 0, so x is still the 0 of Left.
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("Right"));
    EXPECT_EQ(r.x(), 0) << "the blend starts from the last pose";
    // A property the clip does not drive is left to game code during the blend.
    r.child.transform().SetLocalPosition({r.x(), 3, 0});
    r.child.transform().SetLocalScale({2, 2, 2});
    // 15 ticks are 0.25 s of the 0.5 s blend, so x is halfway from 0 to 10, which is 5.
    r.f.StepFrames(15);  // a quarter second into the blend
    EXPECT_TRUE(a.isBlending());
    EXPECT_NEAR(r.x(), 5, 1e-4);
    EXPECT_EQ(r.child.transform().localScale().x, 2);
    // These ticks complete the 0.5 s. From here x must be exactly the clip's value, hence the
    // check without a tolerance.
    r.f.StepFrames(15);
    EXPECT_FALSE(a.isBlending());
    EXPECT_EQ(r.x(), 10);
}

TEST(AnimatorTest, AHeldPoseIsWrittenAgainOnlyWhenARepeatWouldChangeSomething) {
    Rig r;
    auto hold = HoldX("Hold", 4);
    hold->AddCurves("Child", AnimatedProperty::LocalScale, AnimationCurve::Constant(2), {}, {});
    auto ramp = std::make_shared<CurveClip>("Ramp", 1.0f);
    ramp->AddCurves("Child", AnimatedProperty::LocalPosition, AnimationCurve::Linear(0, 0, 1, 1), {}, {});
    r.c->AddState("Hold", hold);
    r.c->AddState("Ramp", ramp);
    r.c->AddAnyStateTransition("Ramp", {Cond::Trigger("Ramp")});
    Animator& a = r.Attach();
    Transform& t = r.child.transform();
    r.f.StepFrames(70);  // past the clip's end: held

    // The pose version reveals writes that leave the values as they were. Comparing positions
    // alone could not tell a skipped write from a repeated one.
    uint64_t version = t.poseVersion();
    r.f.StepFrames(5);
    EXPECT_EQ(t.poseVersion(), version) << "an untouched held pose is not written again";

    // Each row disturbs the held pose in a different way and lists what the next tick must
    // restore. Keyed x values come back to 4 and 2; unkeyed axes keep what the disturbance gave
    // them.
    const struct {
        const char* name;
        std::function<void()> change;
        Vec3 position, scale;
    } cases[] = {
        {"moved by someone else",
         [&] {
             t.SetLocalPosition({1, 1, 1});
         },
         {4, 1, 1},
         {2, 1, 1}},
        {"scaled by someone else",
         [&] {
             t.SetLocalScale({5, 5, 5});
         },
         {4, 1, 1},
         {2, 5, 5}},
        {"posed and then a new object made",
         [&] {
             t.SetLocalPosition({7, 1, 1});
             // Another object is created after the pose was changed and before the next tick; the
             // animator must still notice the change.
             r.f.scene().CreateObject("Other");
         },
         {4, 1, 1},
         {2, 5, 5}},
        {"a new target of the same path, bound anew",
         [&] {
             // Renaming the old child lets the path "Child" lead to the new one, and Rebind makes
             // the animator look its targets up again.
             t.gameObject().SetName("Old");
             t.SetLocalPosition({7, 1, 1});
             r.root.CreateChild("Child");
             a.Rebind();
         },
         {4, 1, 1},
         {2, 1, 1}},
    };
    // The rows run in order on the same rig and build on each other: the scale of 5 on y and z set
    // by the second row is still expected in the third.
    for (const auto& c : cases) {
        c.change();
        r.f.StepFrames(1);
        // The target is looked up anew for each row, because the last row puts another object at
        // this path.
        const Transform* target = r.root.transform().Find("Child");
        ASSERT_NE(target, nullptr) << c.name;
        EXPECT_EQ(target->localPosition().x, c.position.x) << c.name;
        EXPECT_EQ(target->localScale().x, c.scale.x) << c.name;
        version = target->poseVersion();
        r.f.StepFrames(3);
        EXPECT_EQ(target->poseVersion(), version) << c.name << ": held again afterwards";
    }
    EXPECT_EQ(t.localPosition().x, 7) << "the old target, no longer bound, keeps what it was given";

    // A frozen clip holds mid-way the same way.
    a.SetTrigger("Ramp");
    // The first tick enters Ramp at time 0 and the other 30 bring it to 0.5 s, where the line from
    // 0 to 1 gives 0.5. The tolerance of 0.02 is a little over one tick.
    r.f.StepFrames(31);
    a.speed = 0;
    r.f.StepFrames(1);
    Transform& bound = *r.root.transform().Find("Child");
    const float frozen = bound.localPosition().x;
    EXPECT_NEAR(frozen, 0.5f, 0.02f);
    // With speed 0 the sample time no longer moves, yet a write from outside must still be
    // overwritten with the frozen pose.
    bound.SetLocalPosition({-3, 0, 0});
    r.f.StepFrames(1);
    EXPECT_EQ(bound.localPosition().x, frozen);

    // A freed target is never looked at again (the sanitizers watch this).
    Destroy(&bound.gameObject());
    r.f.StepFrames(3);
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning), 0);
}

TEST(AnimatorTest, OnlyClipsThatRepeatExactlyAreHeld) {
    // Builds a clip that keys just the chosen Euler angles; an empty curve means that the angle is
    // not keyed.
    const auto keyed = [](bool x, bool y, bool z) {
        auto c = std::make_shared<CurveClip>("Turn", 1.0f);
        const AnimationCurve k = AnimationCurve::Constant(30);
        c->AddCurves("Child", AnimatedProperty::LocalEulerAngles, x ? k : AnimationCurve{}, y ? k : AnimationCurve{},
                     z ? k : AnimationCurve{});
        return c;
    };
    const struct {
        const char* name;
        std::shared_ptr<AnimationClip> clip;
        bool repeatable;
    } cases[] = {
        {"position, one axis keyed", HoldX("Hold", 1), true},
        {"rotation, every angle keyed", keyed(true, true, true), true},
        {"rotation, one angle keyed", keyed(false, true, false), false},
        {"code",
         std::make_shared<CallbackClip>("Code", 1.0f,
                                        [](GameObject& root, float) {
                                            root.transform().Find("Child")->SetLocalPosition({1, 2, 3});
                                        }),
         false},
    };
    for (const auto& c : cases) {
        // The clip's own answer is checked first, then below whether the animator acts on it.
        EXPECT_EQ(c.clip->SampleIsRepeatable(), c.repeatable) << c.name;
        Rig r;
        r.c->AddState("Only", c.clip);
        r.Attach();
        r.f.StepFrames(70);
        const uint64_t version = r.child.transform().poseVersion();
        r.f.StepFrames(3);
        // The comparison works both ways: a repeatable clip must leave the version alone, and any
        // other must raise it. The callback writes the same position each time, so the version has
        // to count writes, not changed values.
        EXPECT_EQ(r.child.transform().poseVersion() == version, c.repeatable) << c.name << ": held";
    }
}

TEST(AnimatorTest, ATransitionWaitingForItsExitTimeAndAParameterFiresOnceBothHold) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> setAt;  // (frame, value of "n") before that frame's tick
        int checkFrame;                          // frames stepped before the check
        bool moved;
    } cases[] = {
        {"the parameter early, before the exit time", {{10, 1}}, 25, false},
        {"the parameter early, after the exit time", {{10, 1}}, 40, true},
        {"the parameter late", {{45, 1}}, 45, false},
        {"the parameter late, the next tick", {{45, 1}}, 46, true},
        {"the parameter set and taken back", {{10, 1}, {20, 0}}, 60, false},
        {"the parameter set to what it was", {{10, 0}}, 60, false},
    };
    for (const auto& c : cases) {
        Rig r;
        r.c->AddState("A", HoldX("A", 1));
        r.c->AddState("B", HoldX("B", 2));
        // The clip lasts 1 s, so the exit time falls at 0.5 s, which the 31st tick reaches. "n" is
        // still 0 unless a case sets it.
        r.c->AddTransition("A", "B", {Cond::IntEquals("n", 1)}, {.hasExitTime = true, .exitTime = 0.5f});
        Animator& a = r.Attach();
        // A value for frame f is set before tick f + 1. With checkFrame 45 the loop ends before
        // frame 45, so the late value is never set; with 46 it is set and the same tick must take
        // the transition.
        for (int frame = 0; frame < c.checkFrame; ++frame) {
            for (const auto& [at, value] : c.setAt)
                if (at == frame) a.SetInteger("n", value);
            r.f.StepFrames(1);
        }
        EXPECT_EQ(a.IsInState("B"), c.moved) << c.name;
    }
}

TEST(AnimatorTest, TriggerSetEarlierInTheFrameActsThisFrameLaterOneNextFrame) {
    // Sets a trigger in its tick, once.
    class Setter : public Component {
        PD_COMPONENT(Setter)
    public:
        Animator* target = nullptr;
        bool armed = false;

    protected:
        void OnTick() override {
            if (armed) target->SetTrigger("Go");
            // Disarming after one use keeps the trigger from being set again on the next tick,
            // which would flip the state once more.
            armed = false;
        }
    };
    Rig r;
    r.c->AddState("A");
    r.c->AddState("B");
    r.c->AddTransition("A", "B", {Cond::Trigger("Go")});
    // The same trigger leads both ways, so each consumed "Go" flips the state and the checks can
    // tell which frame used it.
    r.c->AddTransition("B", "A", {Cond::Trigger("Go")});
    // The order of adding components decides who ticks first. The rig's root object already exists
    // here, but its animator is attached only after this setter and before the next one.
    Setter& before = r.f.scene().CreateObject("Before").AddComponent<Setter>();
    Animator& a = r.Attach();
    Setter& after = r.f.scene().CreateObject("After").AddComponent<Setter>();
    before.target = after.target = &a;
    r.f.StepFrames(1);

    before.armed = true;
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("B")) << "set by a component ticking before the animator";
    after.armed = true;
    // The animator has already ticked when this trigger is set, so the state changes one step
    // later, back to A.
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("B")) << "set after the animator's tick";
    r.f.StepFrames(1);
    EXPECT_TRUE(a.IsInState("A"));
}

TEST(AnimatorTest, CopiesShareTheControllerAndPoseTheirOwnChildren) {
    Rig r;
    r.c->AddState("Rest", HoldX("Rest", 1));
    r.c->AddState("Raised", HoldX("Raised", 5));
    r.c->AddTransition("Rest", "Raised", {Cond::Trigger("Raise")});
    // The template is built outside the scene and only its copies are instantiated there, so
    // stepping the scene does not tick its animator.
    GameObject tmpl("Judge");
    tmpl.CreateChild("Child");
    tmpl.AddComponent<Animator>(r.c);

    GameObject& j1 = r.f.scene().Instantiate(tmpl, nullptr);
    GameObject& j2 = r.f.scene().Instantiate(tmpl, nullptr);
    auto* a1 = j1.GetComponent<Animator>();
    auto* a2 = j2.GetComponent<Animator>();
    // The controller is shared by pointer, while triggers and bound children belong to each copy:
    // raising the second judge leaves the first at x = 1.
    EXPECT_EQ(a1->controller(), a2->controller());
    a2->SetTrigger("Raise");
    r.f.StepFrames(2);
    EXPECT_EQ(j1.transform().Find("Child")->localPosition().x, 1);
    EXPECT_EQ(j2.transform().Find("Child")->localPosition().x, 5);
    EXPECT_EQ(tmpl.transform().Find("Child")->localPosition().x, 0) << "the template is never posed";
}

TEST(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    Rig r;
    r.c->AddState("Idle");
    r.c->AddInteger("SitIndex", 2);
    Animator& a = r.Attach();
    // The first name belongs to no parameter and the second to an integer. Each call must log its
    // own message, and the integer must keep its default of 2.
    a.SetTrigger("Sti");
    a.SetTrigger("SitIndex");
    EXPECT_EQ(a.GetInteger("SitIndex"), 2);
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning, "Animator on 'Rig': SetTrigger: no trigger parameter \"Sti\""), 1);
    EXPECT_EQ(r.f.log().Count(LogLevel::Warning, "parameter \"SitIndex\" is an integer, not a trigger"), 1);
}

TEST(AnimatorTest, SteadyStateTicksDoNotAllocate) {
    Rig r;
    // A looping clip that keys one angle of three is not held, so the ticks in Loop do real
    // sampling work rather than skipping it.
    auto loopClip = std::make_shared<CurveClip>("Loop", 1.0f, true);
    loopClip->AddCurves("Child", AnimatedProperty::LocalEulerAngles, {}, AnimationCurve::Linear(0, 0, 1, 360), {});
    auto wave = std::make_shared<CallbackClip>(
        "Wave", 0.3f,
        [](GameObject& root, float t) {
            root.transform().SetLocalScale({1 + t, 1, 1});
        },
        false, std::vector<std::string>{""});
    r.c->AddState("Loop", loopClip);
    r.c->AddState("Wave", wave);
    r.c->AddTransition("Loop", "Wave", {Cond::Trigger("Wave")}, {.blendDuration = 0.1f});
    r.c->AddTransition("Wave", "Loop", {}, {.hasExitTime = true, .blendDuration = 0.1f});
    Animator& a = r.Attach();
    // Built once here, so that turning a literal into a string cannot add to the count inside the
    // loop.
    const std::string trigger = "Wave";
    a.Update(1.0f / 60);  // binds

    // Counting starts after the clips, states and bindings exist, since setting those up may
    // allocate.
    testing::AllocationCounter count;
    // Update is called directly, which keeps the scene's own stepping out of the count. In 300
    // ticks the trigger is set six times, at 0, 50 and so on to 250. Wave lasts 0.3 s, or about 18
    // ticks, so Loop is playing again before the next trigger, and both blends are covered each
    // time.
    for (int i = 0; i < 300; ++i) {
        if (i % 50 == 0) a.SetTrigger(trigger);
        a.Update(1.0f / 60);
    }
    EXPECT_EQ(count.allocations(), 0);
}

}  // namespace
}  // namespace pd
