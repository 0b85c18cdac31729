// Scene and component lifecycle: attach order, first ticks, deferred
// destruction, instantiation, hierarchy lookups, weak handles, scene loads.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// All tracers write to this one string, so the order of calls across objects can be checked with a
// single comparison. Tests outside SceneLifecycleTest that compare it clear it themselves.
std::string g_trace;

/// Appends "<name>.<hook> " for every lifecycle call it receives.
class Tracer : public Component {
    PD_COMPONENT(Tracer)
public:
    explicit Tracer(std::string n = "t") : name(std::move(n)) {}
    std::string name;
    int ticks = 0;

protected:
    void OnAttach() override { g_trace += name + ".attach "; }
    void OnStart() override { g_trace += name + ".start "; }
    void OnTick() override {
        ++ticks;
        g_trace += name + ".tick ";
    }
    void OnDetach() override { g_trace += name + ".detach "; }
};

/// Destroys a target object in its first tick.
class Destroyer : public Component {
    PD_COMPONENT(Destroyer)
public:
    GameObject* target = nullptr;

protected:
    void OnTick() override {
        if (target) {
            g_trace += "destroy ";
            Destroy(target);
            // The object is freed at the end of the frame, so the raw pointer must not survive
            // into the next tick.
            target = nullptr;
        }
    }
};

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
};

TEST_F(SceneLifecycleTest, HooksRunInAttachOrderAndDestroyIsDeferredToFrameEnd) {
    // In a scene that is not live, objects and components can be added without any hook running;
    // GoLive then attaches them.
    testing::SceneFixture f(/*live=*/false);
    GameObject& a = f.scene().CreateObject("A");
    a.AddComponent<Tracer>("a");
    // Ticks follow attach order, so adding this after tracer a and before tracer b puts its tick
    // between theirs.
    auto& killer = a.AddComponent<Destroyer>();
    GameObject& b = f.scene().CreateObject("B");
    b.AddComponent<Tracer>("b");
    killer.target = &b;
    EXPECT_EQ(g_trace, "") << "nothing attaches before the scene goes live";

    f.GoLive();
    EXPECT_EQ(g_trace, "a.attach b.attach ");
    g_trace.clear();

    // The handle is made while b still exists. After the frame the reference b refers to a freed
    // object, and only the handle may be asked about it.
    Handle<GameObject> hb(&b);
    // Both starts come before the first tick, so no component ticks while another that attached
    // with it is still waiting to start.
    f.StepFrames(1);
    // b is destroyed during the frame but ticks after the destroyer, and is
    // detached at the end of that frame.
    EXPECT_EQ(g_trace, "a.start b.start a.tick destroy b.tick b.detach ");
    EXPECT_FALSE(hb) << "a freed object reads as none";
    g_trace.clear();

    f.StepFrames(1);
    EXPECT_EQ(g_trace, "a.tick ");
}

TEST_F(SceneLifecycleTest, ComponentAddedDuringTickAttachesAtOnceAndTicksNextFrame) {
    class Spawner : public Component {
        PD_COMPONENT(Spawner)
    protected:
        void OnTick() override {
            // The scene is live, so the new tracer attaches inside this call. The frame's starts
            // have already run by then, which is why its start and first tick wait for the next
            // frame.
            if (!done) gameObject().AddComponent<Tracer>("late");
            done = true;
        }
        bool done = false;
    };
    testing::SceneFixture f;
    f.scene().CreateObject("S").AddComponent<Spawner>();
    f.StepFrames(1);
    EXPECT_EQ(g_trace, "late.attach ");
    f.StepFrames(1);
    // The trace was not cleared in between, so it still begins with the attach of the first frame.
    EXPECT_EQ(g_trace, "late.attach late.start late.tick ");
}

TEST_F(SceneLifecycleTest, InactiveObjectsAndDisabledComponentsDoNotTick) {
    testing::SceneFixture f;
    GameObject& parent = f.scene().CreateObject("P");
    // The tracer sits on the child while the parent is switched off, which checks that inactivity
    // reaches down the hierarchy.
    auto& t = parent.CreateChild("C").AddComponent<Tracer>("c");
    parent.SetActive(false);
    f.StepFrames(2);
    EXPECT_EQ(t.ticks, 0);
    parent.SetActive(true);
    // The parent is active again at this point, so only the component's own switch holds the tick
    // back.
    t.SetEnabled(false);
    f.StepFrames(1);
    EXPECT_EQ(t.ticks, 0);
    t.SetEnabled(true);
    f.StepFrames(1);
    // One tick, not four: frames passed while inactive or disabled are not made up for later.
    EXPECT_EQ(t.ticks, 1);
}

/// Starts, but has no tick of its own.
class NoTick : public Component {
    PD_COMPONENT(NoTick)
protected:
    void OnStart() override { g_trace += "notick.start "; }
};

/// Inherits Tracer's tick without overriding it again.
class InheritedTick : public Tracer {
    PD_COMPONENT(InheritedTick)
public:
    using Tracer::Tracer;
};

/// Written without PD_COMPONENT: the scene cannot tell, so it ticks.
class HandWritten : public Component {
public:
    // These two overrides are written out because the macro is not used. OverridesOnTick is left
    // as inherited, and it has to answer true so that a tick is not silently skipped.
    const char* TypeName() const override { return "HandWritten"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HandWritten>(*this); }
};

TEST_F(SceneLifecycleTest, OnlyClassesWithATickOfTheirOwnOrInheritedAreTicked) {
    const struct {
        const char* name;
        std::unique_ptr<Component> component;
        bool ticks;
    } cases[] = {
        {"a plain component", std::make_unique<NoTick>(), false},
        {"an override", std::make_unique<Tracer>(), true},
        {"an inherited override", std::make_unique<InheritedTick>(), true},
        {"a class without the macro", std::make_unique<HandWritten>(), true},
    };
    // The cases own their components through unique_ptr and cannot be copied, hence the loop by
    // reference.
    for (const auto& c : cases) EXPECT_EQ(c.component->OverridesOnTick(), c.ticks) << c.name;

    // Skipping the plain ones keeps the others in attach order, started first.
    testing::SceneFixture f;
    f.scene().CreateObject("A").AddComponent<Tracer>("a");
    f.scene().CreateObject("B").AddComponent<NoTick>();
    f.scene().CreateObject("C").AddComponent<InheritedTick>("c");
    f.StepFrames(2);
    // NoTick keeps its place among the starts, between a and c, but is absent from both rounds of
    // ticks. It has no attach entry because it does not trace that hook.
    EXPECT_EQ(g_trace, "a.attach c.attach a.start notick.start c.start a.tick c.tick a.tick c.tick ");
}

TEST_F(SceneLifecycleTest, UnloadDetachesEverythingInAttachOrder) {
    {
        testing::SceneFixture f;
        f.scene().CreateObject("A").AddComponent<Tracer>("a");
        f.scene().CreateObject("B").AddComponent<Tracer>("b");
        // This drops the attach entries. The fixture is destroyed at the end of the block, which
        // unloads the scene and leaves only detaches in the trace.
        g_trace.clear();
    }
    EXPECT_EQ(g_trace, "a.detach b.detach ");
}

/// Subscribes through its list to a program-wide channel and to a channel
/// of another component on its own object, as game components do.
class ChannelOwner : public Component {
    PD_COMPONENT(ChannelOwner)
public:
    ChannelOwner() = default;
    // The copy gets a fresh channel and a default-built base, so subscribers of the original are
    // not carried over. Declaring this constructor removes the implicit default one, which is why
    // that is spelled out above.
    ChannelOwner(const ChannelOwner&) : Component() {}
    Channel<int> own{"ChannelOwner.Own"};
};
// The channel outlives every scene in the program, so the test compares its count with the one it
// found at the start instead of with zero.
Channel<int> g_wide{"Test.Wide"};

class Listener : public Component {
    PD_COMPONENT(Listener)
public:
    void OnValue(const int& v) { g_trace += "heard" + std::to_string(v) + " "; }

protected:
    void OnAttach() override {
        // Subscriptions made through this list are undone when the component detaches; a direct
        // Subscribe call on the channel is not.
        subscriptions().Add<&Listener::OnValue>(g_wide, this);
        // The lookup is dereferenced unchecked, so a ChannelOwner must already be on the object.
        // In a live scene attaching happens inside AddComponent, so the owner has to be added
        // first.
        subscriptions().Add<&Listener::OnValue>(GetComponent<ChannelOwner>()->own, this);
    }
};

TEST_F(SceneLifecycleTest, DetachingUndoesTheSubscriptionsOnceAtTheEndOfTheFrame) {
    testing::SceneFixture f;
    const int wideBefore = g_wide.SubscriberCount();
    GameObject& obj = f.scene().CreateObject("L");
    auto& owner = obj.AddComponent<ChannelOwner>();
    auto& listener = obj.AddComponent<Listener>();
    EXPECT_EQ(g_wide.SubscriberCount(), wideBefore + 1);
    EXPECT_EQ(owner.own.SubscriberCount(), 2);
    // The same pair added by hand: no list of the component's knows it.
    g_wide.Subscribe<&Listener::OnValue>(&listener);

    Destroy(&obj);
    // Two entries are expected, one for the pair made in OnAttach and one for the identical pair
    // added by hand.
    g_wide.Raise(1);  // destroyed, still attached and subscribed until the frame ends
    EXPECT_EQ(g_trace, "heard1 heard1 ");
    f.StepFrames(1);
    EXPECT_EQ(g_wide.SubscriberCount(), wideBefore + 1) << "only the component's own pair went";
    f.scene().Unload();  // the component was detached already: nothing is removed twice
    EXPECT_EQ(g_wide.SubscriberCount(), wideBefore + 1);
    // The pair made by hand outlasts the listener's object, so it has to be removed by hand, and
    // nothing may be raised on the channel before that.
    g_wide.Unsubscribe<&Listener::OnValue>(&listener);
    EXPECT_EQ(g_wide.SubscriberCount(), wideBefore);
}

TEST_F(SceneLifecycleTest, SceneLoadReplacesEveryObjectAtTheEndOfTheFrame) {
    Engine engine;
    // The builders capture these counters by reference, so they must not run after this test has
    // ended.
    int builtA = 0, builtB = 0;
    SceneManager::Register("A", [&](Scene& s) {
        ++builtA;
        s.CreateObject("FromA").AddComponent<Tracer>("a");
        return true;
    });
    SceneManager::Register("B", [&](Scene& s) {
        ++builtB;
        s.CreateObject("FromB").AddComponent<Tracer>("b");
        return true;
    });
    SceneManager::LoadScene("A");
    // LoadScene only records the request. Applying it here puts scene A in place before the first
    // frame.
    SceneManager::ApplyPendingLoad();
    // This frame uses up a's attach and start, so the trace after the clear begins with a plain
    // tick.
    engine.Frame(1 / 60.0f);
    g_trace.clear();

    class Loader : public Component {
        PD_COMPONENT(Loader)
    protected:
        void OnTick() override {
            SceneManager::LoadScene("B");
            g_trace += "load ";
        }
    };
    // Loader joins the object after tracer a and therefore ticks after it. Being added between
    // frames, it already takes part in the next one.
    SceneManager::activeScene()->roots()[0]->AddComponent<Loader>();
    engine.Frame(1 / 60.0f);
    // The old scene keeps ticking through the frame of the request; then it is
    // detached and the new one built and attached.
    EXPECT_EQ(g_trace, "a.tick load a.detach b.attach ");
    ASSERT_EQ(SceneManager::activeScene()->roots().size(), 1u);
    EXPECT_EQ(SceneManager::activeScene()->roots()[0]->name(), "FromB");
    EXPECT_EQ(builtA, 1);
    EXPECT_EQ(builtB, 1);
}

/// Points at its own object's child, to check reference remapping.
class Linker : public Component {
    PD_COMPONENT(Linker)
public:
    Transform* target = nullptr;
    Transform* outside = nullptr;
    // Only the inner pointer is passed to the map. The outside one stays as the clone copied it
    // and goes on pointing at the same object in the scene.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
};

TEST(InstantiateTest, KeepsLocalPoseRemapsInnerReferencesAndAttachesAtOnce) {
    g_trace.clear();
    testing::SceneFixture f;
    // A template outside the scene.
    GameObject tmpl("Blob");
    tmpl.transform().SetLocalPose({1, 2, 3}, Quat::Euler(0, 90, 0), {2, 2, 2});
    GameObject& tip = tmpl.CreateChild("Tip");
    tip.transform().SetLocalPosition({0, 1, 0});
    tip.AddComponent<Tracer>("tip");
    auto& link = tmpl.AddComponent<Linker>();
    // This object is in the scene but not below the template, so a reference to it has no
    // counterpart in the copy.
    GameObject& elsewhere = f.scene().CreateObject("Elsewhere");
    link.target = &tip.transform();
    link.outside = &elsewhere.transform();
    EXPECT_EQ(g_trace, "") << "templates never attach";

    GameObject& parent = f.scene().CreateObject("Parent");
    // The parent is moved and turned on purpose: if the copy kept its world pose instead of its
    // local one, its local position would no longer be (1, 2, 3).
    parent.transform().SetLocalPose({10, 0, 0}, Quat::Euler(0, 0, 90), {1, 1, 1});
    GameObject& copy = f.scene().Instantiate(tmpl, &parent.transform());
    EXPECT_EQ(g_trace, "tip.attach ");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy.transform().localScale(), (Vec3{2, 2, 2}));
    // The rotation is compared by angle with a small tolerance, while position and scale must
    // match exactly.
    EXPECT_LT(Quat::Angle(copy.transform().localRotation(), Quat::Euler(0, 90, 0)), 1e-3f);
    auto* copiedLink = copy.GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->target, copy.transform().GetChild(0));
    EXPECT_EQ(copiedLink->outside, &elsewhere.transform());

    f.StepFrames(1);
    EXPECT_EQ(g_trace, "tip.attach tip.start tip.tick ");
    // Only the copy's tracer ticked; the template's own one is not in the scene and still counts
    // zero.
    EXPECT_EQ(tip.GetComponent<Tracer>()->ticks, 0);
}

TEST(InstantiateTest, DeferredBuildingRunsOnceBeforeTheFirstCopyAndEveryCopyHasIt) {
    g_trace.clear();
    testing::SceneFixture f;
    GameObject tmpl("Judge");
    auto& link = tmpl.AddComponent<Linker>();
    int builds = 0;
    tmpl.DeferBuilding([&](GameObject& root) {
        ++builds;
        GameObject& card = root.CreateChild("Card");
        card.CreateChild("Face").AddComponent<Tracer>("face");
        // The link is set on the template itself. Since building finishes before the copy is made,
        // each copy can then have the reference remapped to its own card.
        link.target = &card.transform();
    });
    EXPECT_EQ(builds, 0) << "nothing is built before a copy is asked for";
    EXPECT_TRUE(tmpl.children().empty());
    EXPECT_TRUE(tmpl.buildingDeferred());

    GameObject& first = f.scene().Instantiate(tmpl, nullptr);
    GameObject& second = f.scene().Instantiate(tmpl, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(tmpl.buildingDeferred());
    // There is one attach per copy and none for the template, although the parts were first built
    // on the template.
    EXPECT_EQ(g_trace, "face.attach face.attach ") << "the deferred parts attach with the copy";
    for (GameObject* copy : {&first, &second}) {
        ASSERT_EQ(copy->children().size(), 1u);
        EXPECT_EQ(copy->GetComponent<Linker>()->target, copy->transform().GetChild(0)) << "a reference into the copy";
        // Face is a child of Card, so this also relies on Find searching below the direct
        // children.
        EXPECT_NE(copy->transform().Find("Face"), nullptr);
    }
    tmpl.FinishBuilding();
    EXPECT_EQ(builds, 1) << "finishing again does nothing";
    // A second run of the builder would have added another Card.
    EXPECT_EQ(tmpl.children().size(), 1u);

    // A deferred child of a template is finished when its parent is copied.
    GameObject outer("Outer");
    outer.CreateChild("Inner").DeferBuilding([](GameObject& inner) { inner.CreateChild("Late"); });
    GameObject& copy = f.scene().Instantiate(outer, nullptr);
    EXPECT_NE(copy.transform().Find("Inner")->Find("Late"), nullptr);
}

TEST(HierarchyTest, LookupsFollowHierarchyOrder) {
    testing::SceneFixture f;
    GameObject& root = f.scene().CreateObject("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& a1 = a.CreateChild("A1");
    GameObject& b = root.CreateChild("B");
    // The tracers are added in the order A1, B, A, Root, so the expected results cannot come from
    // the order of adding. The search goes depth first with parents before children: Root, A, A1,
    // B.
    auto& ta1 = a1.AddComponent<Tracer>("a1");
    auto& tb = b.AddComponent<Tracer>("b");
    auto& ta = a.AddComponent<Tracer>("a");
    auto& troot = root.AddComponent<Tracer>("root");

    std::vector<Tracer*> all = root.GetComponentsInChildren<Tracer>();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], &troot);
    EXPECT_EQ(all[1], &ta);
    EXPECT_EQ(all[2], &ta1);
    EXPECT_EQ(all[3], &tb);

    EXPECT_EQ(a1.GetComponentInParent<Tracer>(), &ta1) << "own object first";
    EXPECT_EQ(a1.CreateChild("Leaf").GetComponentInParent<Tracer>(), &ta1) << "nearest parent next";
    EXPECT_EQ(root.GetComponentInChildren<Tracer>(), &troot);
    EXPECT_EQ(a.GetComponentInChildren<Linker>(), nullptr);
    EXPECT_EQ(f.scene().Find("A1"), &a1);
}

TEST(TransformTest, WorldAndLocalPosesAgree) {
    testing::SceneFixture f;
    GameObject& p = f.scene().CreateObject("P");
    p.transform().SetLocalPose({1, 0, 0}, Quat::Euler(0, 0, 90), {2, 2, 2});
    GameObject& c = p.CreateChild("C");
    c.transform().SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees about z to (0,
    // 2, 0) and moved by the parent's position to (1, 2, 0).
    Vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Setting a world position has to be converted back through the parent's scale and rotation;
    // reading it again checks that both directions agree, within rounding.
    c.transform().SetPosition({5, 5, 5});
    Vec3 back = c.transform().position();
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    EXPECT_NEAR(back.z, 5, 1e-4);
    // Reparenting with the world pose kept.
    GameObject& q = f.scene().CreateObject("Q");
    // The flag keeps the world pose, so the local pose is worked out anew for the new parent. The
    // child counts check that the old parent lets go and the new one takes over.
    c.transform().SetParent(&q.transform(), true);
    EXPECT_NEAR(c.transform().position().x, 5, 1e-4);
    EXPECT_EQ(p.transform().childCount(), 0);
    EXPECT_EQ(q.transform().childCount(), 1);
}

TEST(SchedulerTest, DelayedCallsAndRoutinesRunAfterTicksAndDieWithTheirOwner) {
    testing::SceneFixture f(true, 0.1f);
    GameObject& o = f.scene().CreateObject("O");
    auto& t = o.AddComponent<Tracer>("o");
    g_trace.clear();
    Scheduler::Invoke(&t, 0.25f, [] { g_trace += "call "; });
    // The string is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, while captures would live in the lambda object and could be gone when the
    // routine resumes.
    auto routine = [](std::string* log) -> Routine {
        *log += "r0 ";
        co_await WaitForSeconds(0.15f);
        *log += "r1 ";
        co_await WaitForSeconds(10);
        *log += "never ";
    };
    // Starting runs the routine up to its first wait at once, so "r0" appears before any frame.
    Scheduler::Start(&t, routine(&g_trace));
    EXPECT_EQ(g_trace, "r0 ");
    // Frames are 0.1 s long, so the 0.15 s wait ends in the second frame, at 0.2, after that
    // frame's tick. The 0.25 s call comes due in the third, at 0.3.
    f.StepFrames(2);  // t = 0.2
    EXPECT_EQ(g_trace, "r0 o.start o.tick o.tick r1 ");
    f.StepFrames(1);  // t = 0.3
    EXPECT_EQ(g_trace, "r0 o.start o.tick o.tick r1 o.tick call ");
    Destroy(&o);
    f.StepFrames(1);
    EXPECT_EQ(Scheduler::PendingCount(), 1u);
    // The 10 s wait began at 0.2 and would end at about 10.2. Stepping 11 s passes that point, so
    // a routine that outlived its owner would show up in the trace.
    f.StepSeconds(11);
    EXPECT_EQ(g_trace.find("never"), std::string::npos);
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

TEST(TimeTest, DeltaIsCappedAndTimeAccumulates) {
    testing::SceneFixture f(true, 1.0f);
    f.StepFrames(1);
    // The fixture asks for a step of a full second, and the delta is held to a third of one.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(Time::frameCount(), 1);
    f.SetDeltaTime(0.5f / 60);
    f.StepFrames(60);
    // The first frame counts with its capped length, not the second asked for, and the 60 frames
    // of 1/120 s add another 0.5.
    EXPECT_NEAR(Time::time(), 1.0f / 3.0f + 0.5f, 1e-5);
}

}  // namespace
}  // namespace pd

namespace pd {
namespace {

TEST(AttachOrderTest, AComponentCanBeMadeToAttachBeforeAllOthers) {
    g_trace.clear();
    testing::SceneFixture f(/*live=*/false);
    f.scene().CreateObject("A").AddComponent<Tracer>("a");
    f.scene().CreateObject("B").AddComponent<Tracer>("b");
    auto& late = f.scene().CreateObject("C").AddComponent<Tracer>("c");
    // This has to come before GoLive, which is when the attaching happens. Only c moves to the
    // front; a and b keep their order behind it.
    f.scene().AttachFirst(late);
    f.GoLive();
    EXPECT_EQ(g_trace, "c.attach a.attach b.attach ");
}

}  // namespace
}  // namespace pd
