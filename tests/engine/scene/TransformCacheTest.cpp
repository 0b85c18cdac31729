// The world pose cache of Transform: after every kind of change (a local
// pose anywhere up the chain, world setters, reparenting either way,
// instantiation, destruction, writing the same pose again) the cached
// world matrix, its inverse, rotation and lossy scale are exactly what
// computing them afresh from the local poses gives.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// The world pose from the local poses, up the parent chain, with no cache.
Mat4 FreshMatrix(const Transform& t) {
    const Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FreshMatrix(*t.parent()) * local : local;
}
Quat FreshRotation(const Transform& t) {
    return t.parent() ? FreshRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vec3 FreshScale(const Transform& t) {
    return t.parent() ? Vec3::Scale(FreshScale(*t.parent()), t.localScale()) : t.localScale();
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Reads every cached value of the subtree (which also fills the cache for
// the next step) and compares it with the fresh one.
void ExpectFresh(const GameObject& o) {
    const Transform& t = o.transform();
    const Mat4 m = FreshMatrix(t);
    EXPECT_TRUE(SameBits(t.localToWorldMatrix(), m)) << o.Path() << ": world matrix";
    EXPECT_TRUE(SameBits(t.worldToLocalMatrix(), m.Inverse())) << o.Path() << ": inverse";
    EXPECT_TRUE(SameBits(t.rotation(), FreshRotation(t))) << o.Path() << ": rotation";
    EXPECT_TRUE(SameBits(t.lossyScale(), FreshScale(t))) << o.Path() << ": lossy scale";
    const Vec3 p = t.parent() ? FreshMatrix(*t.parent()).MultiplyPoint(t.localPosition()) : t.localPosition();
    EXPECT_TRUE(SameBits(t.position(), p)) << o.Path() << ": position";
    for (const auto& child : o.children()) ExpectFresh(*child);
}

void ExpectSceneFresh(const Scene& scene) {
    for (const auto& root : scene.roots()) ExpectFresh(*root);
}

struct Step {
    const char* name;
    std::function<void()> change;
};

TEST(TransformCacheTest, CachedWorldPoseIsAlwaysTheFreshOne) {
    testing::SceneFixture f;
    Scene& scene = f.scene();
    // A: B: C: D, and E beside them.
    GameObject& a = scene.CreateObject("A");
    GameObject& b = a.CreateChild("B");
    GameObject& c = b.CreateChild("C");
    GameObject& d = c.CreateChild("D");
    GameObject& e = scene.CreateObject("E");
    a.transform().SetLocalPose({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 1, 0.5f});
    b.transform().SetLocalPose({0, 1, 0}, Quat::Euler(0, 45, 0), {1, 3, 1});
    c.transform().SetLocalPose({0.5f, 0, -1}, Quat::Euler(-30, 0, 60), {1, 1, 1});
    d.transform().SetLocalPosition({0, 0, 2});
    e.transform().SetLocalPose({-4, 0, 0}, Quat::Euler(90, 0, 0), {0.5f, 0.5f, 2});

    GameObject tmpl("Template");
    tmpl.transform().SetLocalPose({0, 1, 1}, Quat::Euler(0, 0, 15), {1, 2, 1});
    tmpl.CreateChild("TemplateChild").transform().SetLocalPosition({1, 0, 0});
    ExpectFresh(tmpl);  // fills the template's cache; copies must not inherit it stale

    GameObject* copy = nullptr;
    const std::vector<Step> steps = {
        {"the root's local position",
         [&] {
             a.transform().SetLocalPosition({5, 0, 0});
         }},
        {"a middle rotation by Euler angles",
         [&] {
             b.transform().SetLocalEulerAngles({0, 90, 10});
         }},
        {"a scale",
         [&] {
             c.transform().SetLocalScale({2, 2, 1});
         }},
        {"a whole local pose",
         [&] {
             a.transform().SetLocalPose({0, 0, 1}, Quat::Euler(5, 5, 5), {1, 1, 1});
         }},
        {"a world position below a rotated parent",
         [&] {
             d.transform().SetPosition({3, 3, 3});
         }},
        {"a world rotation", [&] { c.transform().SetRotation(Quat::Euler(0, 30, 0)); }},
        {"a leaf, then its grandparent, unread in between",
         [&] {
             d.transform().SetLocalPosition({0, 1, 0});
             b.transform().SetLocalPosition({0, 2, 0});
         }},
        {"the same pose written again", [&] { b.transform().SetLocalPosition(b.transform().localPosition()); }},
        {"the same pose again, then a real change",
         [&] {
             c.transform().SetLocalScale(c.transform().localScale());
             c.transform().SetLocalScale({1, 1, 3});
         }},
        {"a subtree moved keeping the world pose", [&] { c.transform().SetParent(&e.transform(), true); }},
        {"the new parent moved",
         [&] {
             e.transform().SetLocalPosition({0, -2, 0});
         }},
        {"the old parent moved (no longer above)",
         [&] {
             b.transform().SetLocalScale({4, 4, 4});
         }},
        {"a subtree moved keeping the local pose", [&] { d.transform().SetParent(&a.transform(), false); }},
        {"a subtree made a root", [&] { c.transform().SetParent(nullptr, true); }},
        {"an instance under a cached parent", [&] { copy = &scene.Instantiate(tmpl, &d.transform()); }},
        {"the instance's parent moved", [&] { d.transform().SetLocalRotation(Quat::Euler(0, 0, 45)); }},
        {"the template moved (the instance is its own)",
         [&] {
             tmpl.transform().SetLocalPosition({9, 9, 9});
         }},
        {"a child created under a cached parent",
         [&] {
             copy->CreateChild("Late").transform().SetLocalPosition({0, 0, 1});
         }},
        {"a parent of the instance destroyed, the rest moved",
         [&] {
             Destroy(&d);
             f.StepFrames(1);
             a.transform().SetLocalPosition({1, 1, 1});
         }},
    };
    ExpectSceneFresh(scene);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ExpectSceneFresh(scene);
    }
    ExpectFresh(tmpl);
    EXPECT_EQ(scene.Find("D"), nullptr);
}

}  // namespace
}  // namespace pd
