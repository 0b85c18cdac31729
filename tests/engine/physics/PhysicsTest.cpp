// Ray queries: each collider shape under translation, rotation and
// non-uniform scale; mesh uvs at the hit; the bounds test that skips far
// shapes; scene queries (nearest, all, segment, inactive and disabled
// colliders ignored, ties in hierarchy order through attach, enable,
// reparenting, instantiation and destruction) without allocation.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "tests/support/SceneFixture.h"

// Counts heap allocations while a test asks for it.
namespace {
// Casts rays at colliders placed in a test scene and compares the hits with numbers worked out by
// hand. The collider tests mostly ask one collider directly through Raycast and MayHit; the query
// tests go through Physics, which has to choose among the scene's colliders by distance and then
// by hierarchy order. Steps within a test often build on the state the previous step left, so
// their order matters. The program-wide operator new below counts allocations only while
// g_countAllocations is set, as the last test does around its queries.
std::atomic<bool> g_countAllocations{false};
std::atomic<int> g_allocations{0};
}  // namespace

// GCC's optimiser pairs inlined new-expressions with the free() below and
// warns of a mismatch; the pair is ours and matches.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_countAllocations) ++g_allocations;
    // A request for zero bytes must still give a non-null pointer, but malloc(0) may return null,
    // which would be taken here for running out of memory.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form when it knows the size, so it has to release memory the
// same way as the plain one.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace pd {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Adds a root object with a sphere. With the default radius of 1 and a centre on the z axis, a ray
// from the origin along +z meets it at z − 1, which is where the distances 4, 9 and 19 in the
// query tests come from.
GameObject& SphereAt(Scene& s, const char* name, Vec3 p, float radius = 1) {
    GameObject& o = s.CreateObject(name);
    o.transform().SetPosition(p);
    o.AddComponent<SphereCollider>().radius = radius;
    return o;
}

struct ShapeCase {
    const char* name;
    // Adds the shape to the given scene and returns the collider to be asked. The objects of
    // earlier cases stay in the scene, which does no harm because the ray goes to this collider
    // alone.
    std::function<Collider&(Scene&)> build;
    Ray ray;
    float maxDistance;
    bool hits;
    // Distance and normal are read only when a hit is expected; cases that miss leave them at
    // zero.
    float distance;
    Vec3 normal;
};

TEST(ColliderTest, ShapesFollowTheFullTransform) {
    testing::SceneFixture f;
    const float s2 = 0.70710678f;
    const Ray forward({0, 0, 0}, {0, 0, 1});
    const std::vector<ShapeCase> cases = {
        {"sphere",
         [](Scene& s) -> Collider& {
             return *SphereAt(s, "S", {0, 0, 5}).GetComponent<Collider>();
         },
         forward,
         Physics::Infinity,
         true,
         4,
         {0, 0, -1}},
        {"scaled sphere with local centre",
         [](Scene& s) -> Collider& {
             // The scale applies to the centre offset as well as the radius: the centre lies at 5
             // + 2 · 1 = 7 and the radius becomes 2, so the near side is at 5.
             GameObject& o = s.CreateObject("S");
             o.transform().SetLocalPose({0, 0, 5}, Quat::Identity(), {2, 2, 2});
             auto& c = o.AddComponent<SphereCollider>();
             c.radius = 1;
             c.center = {0, 0, 1};
             return c;
         },
         forward,
         Physics::Infinity,
         true,
         5,
         {0, 0, -1}},
        {"sphere stretched into an ellipsoid, hit from the side",
         [](Scene& s) -> Collider& {
             // The half axes are 1, 1 and 3. The ray passes 2.598 from the centre along z, 0.866
             // of that half axis, where the surface is at x = −√(1 − 0.75) = −0.5; from x = −10
             // that is 9.5 away.
             GameObject& o = s.CreateObject("S");
             o.transform().SetLocalPose({0, 0, 10}, Quat::Identity(), {1, 1, 3});
             auto& c = o.AddComponent<SphereCollider>();
             c.radius = 1;
             return c;
         },
         Ray({-10, 0, 10 + 1.5f * 1.7320508f}, {1, 0, 0}),
         Physics::Infinity,
         true,
         10 - 0.5f,
         {-0.8660254f, 0, 0.5f}},  // the gradient (2x, 2y, 2(z − 10) / 9), normalised
        {"box turned 45 degrees meets the ray with an edge",
         [](Scene& s) -> Collider& {
             // The nearest edge is √2 in front of the centre, at x = 0. The ray runs at x = 0.1,
             // just beside it, so it meets one definite face, 0.1 further on because that face
             // slopes at 45°.
             GameObject& o = s.CreateObject("B");
             o.transform().SetLocalPose({0, 0.5f, 5}, Quat::Euler(0, 45, 0), {1, 1, 1});
             auto& c = o.AddComponent<BoxCollider>();
             c.size = {2, 2, 2};
             return c;
         },
         Ray({0.1f, 0, 0}, {0, 0, 1}),
         Physics::Infinity,
         true,
         5 - 1.41421356f + 0.1f,
         {s2, 0, -s2}},
        {"box under a stretched parent",
         [](Scene& s) -> Collider& {
             // The child has no scale of its own, so the parent's stretch must reach it: half of a
             // unit box times 4 is 2, and 10 − 2 = 8.
             GameObject& parent = s.CreateObject("P");
             parent.transform().SetLocalPose({0, 0, 10}, Quat::Identity(), {1, 1, 4});
             return parent.CreateChild("B").AddComponent<BoxCollider>();
         },
         forward,
         Physics::Infinity,
         true,
         8,
         {0, 0, -1}},
        {"mesh quad",
         [](Scene& s) -> Collider& {
             GameObject& o = s.CreateObject("Q");
             o.transform().SetPosition({0, 0, 5});
             o.AddComponent<MeshCollider>().mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
             return *o.GetComponent<MeshCollider>();
         },
         forward,
         Physics::Infinity,
         true,
         5,
         {0, 0, -1}},
        {"renderer's mesh, back face, normal still faces the ray",
         [](Scene& s) -> Collider& {
             GameObject& o = s.CreateObject("Q");
             // Turned by 180°, the quad shows the ray its other side, so a collider that culled
             // back faces would miss it. The collider is given no mesh and has to take the
             // renderer's.
             o.transform().SetLocalPose({0, 0, 5}, Quat::Euler(0, 180, 0), {1, 1, 1});
             o.AddComponent<Renderer>().mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
             return o.AddComponent<MeshCollider>();
         },
         forward,
         Physics::Infinity,
         true,
         5,
         {0, 0, -1}},
        {"miss beside",
         [](Scene& s) -> Collider& {
             return *SphereAt(s, "S", {3, 0, 5}).GetComponent<Collider>();
         },
         forward,
         Physics::Infinity,
         false,
         0,
         {}},
        {"starting inside",
         [](Scene& s) -> Collider& {
             // The origin is 0.5 from the centre of a sphere of radius 1. The far wall lies ahead,
             // but leaving a shape does not count as hitting it.
             return *SphereAt(s, "S", {0, 0, 0.5f}).GetComponent<Collider>();
         },
         forward,
         Physics::Infinity,
         false,
         0,
         {}},
        {"behind the origin",
         [](Scene& s) -> Collider& {
             return *SphereAt(s, "S", {0, 0, -5}).GetComponent<Collider>();
         },
         forward,
         Physics::Infinity,
         false,
         0,
         {}},
        {"beyond max distance",
         [](Scene& s) -> Collider& {
             // The surface is at 49, well past the limit of 10.
             return *SphereAt(s, "S", {0, 0, 50}).GetComponent<Collider>();
         },
         forward,
         10,
         false,
         0,
         {}},
        {"flattened object",
         [](Scene& s) -> Collider& {
             // A scale of zero cannot be inverted, so the ray has no counterpart in the box's
             // local space. The ray runs within the plane the box is flattened to, and the answer
             // must still be a plain miss rather than a division by zero.
             GameObject& o = s.CreateObject("B");
             o.transform().SetLocalPose({0, 0, 5}, Quat::Identity(), {1, 0, 1});
             return o.AddComponent<BoxCollider>();
         },
         forward,
         Physics::Infinity,
         false,
         0,
         {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Collider& col = c.build(f.scene());
        RaycastHit hit;
        // A mismatch ends the test here, because the fields of hit mean nothing after a miss.
        ASSERT_EQ(col.Raycast(c.ray, c.maxDistance, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
        EXPECT_EQ(hit.collider, &col);
        if (c.normal != Vec3{}) ExpectNear(hit.normal, c.normal);
        // Taking a normal through a non-uniform scale changes its length, so it has to be
        // normalised again afterwards.
        EXPECT_NEAR(hit.normal.Length(), 1.0f, 1e-5f);
    }
}

TEST(ColliderTest, MeshHitInterpolatesUv) {
    testing::SceneFixture f;
    GameObject& canvas = f.scene().CreateObject("PlayerCanvas");
    canvas.transform().SetLocalPose({0, 0, 5}, Quat::Euler(0, 0, 90), {2, 1, 1});  // 2 × 1 quad stood on its side
    auto& col = canvas.AddComponent<MeshCollider>();
    col.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    struct Case {
        Vec2 at;  // world x, y where the ray crosses
        // After the scale and turn, u = 0.5 + y / 2 and v = 0.5 − x. At (0.25, 0.5) that gives u =
        // 0.75 and v = 0.25; at (−0.5, −1) it gives the corner (0, 1).
        Vec2 uv;
    };
    // After the turn local +x (u) points up the world y axis and local +y (v) along −x.
    for (const Case c : {Case{{0, 0}, {0.5f, 0.5f}}, Case{{0.25f, 0.5f}, {0.75f, 0.25f}},
                         Case{{-0.5f, -1.0f}, {0.0f, 1.0f}}, Case{{0.1f, 0.1f}, {0.55f, 0.4f}}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.at.x, c.at.y}));
        RaycastHit hit;
        ASSERT_TRUE(col.Raycast(Ray({c.at.x, c.at.y, 0}, {0, 0, 1}), 100, hit));
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_GE(hit.triangleIndex, 0);
    }
    RaycastHit hit;
    // The quad reaches only 0.5 to each side along world x, so 0.6 passes beside it. It would
    // still hit if the turn were ignored, as the long side reaches 1.
    EXPECT_FALSE(col.Raycast(Ray({0.6f, 0, 0}, {0, 0, 1}), 100, hit));
}

TEST(ColliderTest, MeshColliderSeesEditedMeshAfterVersionBump) {
    testing::SceneFixture f;
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    auto& col = f.scene().CreateObject("Q").AddComponent<MeshCollider>();
    col.mesh = mesh;
    RaycastHit hit;
    const Ray ray({0, 0, -1}, {0, 0, 1});
    ASSERT_TRUE(col.Raycast(ray, 100, hit));
    EXPECT_NEAR(hit.distance, 1, 1e-5f);
    // The positions are edited in place, so the collider's mesh pointer stays the same and
    // MarkChanged is what announces the edit. The ray starts at z = −1: the plane moves from
    // distance 1 to distance 4.
    for (Vec3& p : mesh->positions) p.z = 3;
    mesh->MarkChanged();
    ASSERT_TRUE(col.Raycast(ray, 100, hit));
    EXPECT_NEAR(hit.distance, 4, 1e-5f);

    mesh->indices = {0, 1, 99};  // broken triangle: skipped, no crash
    mesh->MarkChanged();
    EXPECT_FALSE(col.Raycast(ray, 100, hit));
}

TEST(ColliderTest, MeshColliderWithoutAMeshFollowsTheRendererOnItsObject) {
    testing::SceneFixture f;
    GameObject& o = f.scene().CreateObject("Q");
    auto& col = o.AddComponent<MeshCollider>();
    const Ray ray({0, 0, -1}, {0, 0, 1});
    const auto near = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    auto far = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    for (Vec3& p : far->positions) p.z = 2;
    // The steps share this pointer by reference. It is set by the step that adds the first
    // renderer, so the later steps depend on that one having run.
    Renderer* first = nullptr;
    const struct {
        const char* name;
        std::function<void()> change;
        float distance;  // < 0: no hit
    } steps[] = {
        {"no renderer", [] {}, -1},
        {"a renderer added", [&] { (first = &o.AddComponent<Renderer>())->mesh = near; }, 1},
        {"its mesh swapped", [&] { first->mesh = far; }, 3},
        {"its mesh removed", [&] { first->mesh = nullptr; }, -1},
        {"a second renderer is not the one", [&] { o.AddComponent<Renderer>().mesh = near; }, -1},
        {"the first one gets its mesh back", [&] { first->mesh = near; }, 1},
    };
    // The near quad lies at z = 0 and the far one at z = 2, so from z = −1 the distance, 1 or 3,
    // tells which mesh was used. While the first renderer has no mesh, the second one's must not
    // stand in for it.
    for (const auto& step : steps) {
        step.change();
        RaycastHit hit;
        const bool hits = col.Raycast(ray, 100, hit);
        EXPECT_EQ(hits, step.distance >= 0) << step.name;
        if (hits && step.distance >= 0) {
            EXPECT_NEAR(hit.distance, step.distance, 1e-5f) << step.name;
        }
        // The mesh in use must be the very object the first renderer holds now, or null when there
        // is no renderer or it has no mesh.
        EXPECT_EQ(col.activeMesh(), first ? first->mesh.get() : nullptr) << step.name;
    }
}

// A fixed, machine-independent sequence.
struct Lcg {
    uint32_t state;
    float Unit() {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined, so the sequence is the
        // same on each machine.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits are kept because a float holds 24 bits exactly. Divided by 2^24 they
        // give a value from 0 up to, but not including, 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Braces evaluate their items from left to right, so x, y and z take their draws in a fixed
    // order; arguments in a function call would not promise that.
    Vec3 InBox(float h) { return {Range(-h, h), Range(-h, h), Range(-h, h)}; }
};

// MayHit may answer yes for a ray that then misses, but a no for a ray that hits would lose the
// hit. The test therefore checks only that direction, over 4000 rays for each of three shapes, and
// counts hits and rejections to show that both really occurred.
TEST(ColliderTest, BoundsTestNeverRejectsARayThatHits) {
    testing::SceneFixture f;
    // Shapes under a rotated, non-uniformly scaled parent, so their world
    // form is skewed; rays from all around, many of them near misses.
    GameObject& parent = f.scene().CreateObject("Parent");
    parent.transform().SetLocalPose({0.5f, -0.3f, 0.2f}, Quat::Euler(30, 40, 50), {1.5f, 0.4f, 2.5f});
    std::vector<Collider*> shapes;
    GameObject& sphere = parent.CreateChild("Sphere");
    auto& sc = sphere.AddComponent<SphereCollider>();
    sc.center = {0.2f, 0, 0};
    sc.radius = 0.7f;
    shapes.push_back(&sc);
    GameObject& box = parent.CreateChild("Box");
    box.transform().SetLocalPose({-1, 0, 0}, Quat::Euler(0, 0, 35), {1, 2, 0.5f});
    auto& bc = box.AddComponent<BoxCollider>();
    bc.size = {1, 0.2f, 3};
    shapes.push_back(&bc);
    GameObject& mesh = parent.CreateChild("Mesh");
    mesh.transform().SetLocalPose({1, 1, 0}, Quat::Euler(70, 0, 0), {0.3f, 1, 1});
    mesh.AddComponent<MeshCollider>().mesh = std::make_shared<Mesh>(MeshBuilder::Quad({2, 1}));
    shapes.push_back(mesh.GetComponent<Collider>());

    Lcg rng{7};
    int hits = 0, rejected = 0;
    for (int i = 0; i < 4000; ++i) {
        for (const Collider* c : shapes) {
            // Aimed at a point in or near the shape, from any side: many hits
            // and near misses graze the surface.
            const Vec3 target = c->transform().TransformPoint(rng.InBox(1.2f));
            const Vec3 dir = rng.InBox(1);
            // The start is set back from the target by 0.5 to 6 units. The direction is handed
            // over at its random length, so unnormalised input is covered too.
            const Ray ray(target - dir.Normalized() * rng.Range(0.5f, 6), dir);
            // About a fifth of the rays are unlimited. The others stop somewhere between 0 and 8,
            // often before the shape, so the bounds test must treat the limit the same way as the
            // exact one.
            const float maxDistance = rng.Unit() < 0.2f ? Physics::Infinity : rng.Range(0, 8);
            RaycastHit hit;
            const bool hitsShape = c->Raycast(ray, maxDistance, hit);
            const bool may = c->MayHit(ray, maxDistance);
            hits += hitsShape;
            rejected += !may;
            ASSERT_TRUE(may || !hitsShape) << c->gameObject().name() << " ray " << i;
        }
    }
    // Without these two counts the test would also pass if no ray hit anything, or if MayHit
    // simply answered yes each time.
    EXPECT_GT(hits, 1000);
    EXPECT_GT(rejected, 1000) << "the bounds test should turn far misses away";
}

// Each step changes one thing and keeps the earlier changes, so the distances add up. After the
// parent moves to z = 2 the centre is at 7 and the hit at 6; doubling the scale gives 7 − 2 = 5;
// halving the radius gives 7 − 1 = 6. A result kept from an earlier query must not outlive any of
// these changes.
TEST(ColliderTest, QueriesFollowEveryChangeOfTheWorldPoseAndTheShape) {
    testing::SceneFixture f;
    GameObject& parent = f.scene().CreateObject("Parent");
    GameObject& ball = parent.CreateChild("Ball");
    ball.transform().SetLocalPosition({0, 0, 5});
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = 1;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const struct {
        const char* name;
        std::function<void()> change;
        float distance;  // < 0: no hit
    } steps[] = {
        {"as built", [] {}, 4},
        {"the parent moved",
         [&] {
             parent.transform().SetLocalPosition({0, 0, 2});
         },
         6},
        {"scaled up",
         [&] {
             ball.transform().SetLocalScale({2, 2, 2});
         },
         5},
        {"a smaller radius", [&] { sphere.radius = 0.5f; }, 6},
        {"the centre moved",
         [&] {
             // The shape is changed by plain assignment, with no call to announce it, so the query
             // itself has to notice. The offset is doubled by the scale: 2 + 5 + 2 = 9, less the
             // radius of 1, gives 8.
             sphere.center = {0, 0, 1};
         },
         8},
        {"flattened to nothing",
         [&] {
             ball.transform().SetLocalScale({0, 0, 0});
         },
         -1},
        {"scaled back",
         [&] {
             // Coming back from a zero scale must restore everything: 2 + 5 + 1 = 8, less a radius
             // of 0.5, is 7.5.
             ball.transform().SetLocalScale({1, 1, 1});
         },
         7.5f},
        {"moved aside",
         [&] {
             ball.transform().SetLocalPosition({3, 0, 5});
         },
         -1},
        {"the parent moved back onto the ray",
         [&] {
             parent.transform().SetLocalPosition({-3, 0, 0});
         },
         5.5f},
        {"the centre moved off the ray",
         [&] {
             sphere.center = {4, 0, 1};
         },
         -1},
        {"the parent nudged along the ray",
         [&] {
             // The sphere is still off the ray, so this move shows no effect yet. The next step
             // must give 0.5 + 5 + 1 − 0.5 = 6; a result of 5.5 would mean the move was lost
             // during the miss.
             parent.transform().SetLocalPosition({-3, 0, 0.5f});
         },
         -1},
        {"the centre moved back",
         [&] {
             sphere.center = {0, 0, 1};
         },
         6},
    };
    for (const auto& step : steps) {
        step.change();
        for (int repeat = 0; repeat < 2; ++repeat) {  // the second query reads what the first one kept
            RaycastHit hit;
            const bool hits = Physics::Raycast(ray, hit);
            EXPECT_EQ(hits, step.distance >= 0) << step.name;
            if (hits && step.distance >= 0) {
                EXPECT_NEAR(hit.distance, step.distance, 1e-4f) << step.name;
            }
            EXPECT_TRUE(sphere.MayHit(ray, Physics::Infinity) || !hits) << step.name;
        }
    }
}

// Gives each test its own scene with three unit spheres on the ray, whose surfaces are at 19, 4
// and 9 in the order of creation. Answers by hierarchy order and by distance thus differ, and a
// query that mixed them up would fail.
class PhysicsQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hierarchy order is not distance order.
        far = &SphereAt(f.scene(), "Far", {0, 0, 20});
        near = &SphereAt(f.scene(), "Near", {0, 0, 5});
        middle = &SphereAt(f.scene(), "Middle", {0, 0, 10});
    }
    testing::SceneFixture f;
    GameObject *far = nullptr, *near = nullptr, *middle = nullptr;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestActiveEnabledCollider) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), near);
    EXPECT_NEAR(hit.distance, 4, 1e-5f);

    // One sphere is dropped by deactivating its object and the next by disabling its collider, so
    // both switches are covered, and each time the next nearest must take over.
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), middle);

    middle->GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), far);

    // A collider under an inactive parent is not active in the hierarchy.
    GameObject& holder = f.scene().CreateObject("Holder");
    // This box is in front of the spheres and would win if only the child's own active flag were
    // looked at.
    holder.CreateChild("Child").AddComponent<BoxCollider>().center = {0, 0, 2};
    holder.SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), far);

    // Only the far sphere is left, with its surface at 19, so a limit of 15 finds nothing. A ray
    // without a direction is a miss too.
    EXPECT_FALSE(Physics::Raycast(ray, 15, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));
}

TEST_F(PhysicsQueryTest, RaycastAllIsSortedAndLinecastStopsAtTheEnd) {
    std::vector<RaycastHit> hits;
    ASSERT_EQ(Physics::RaycastAll(ray, Physics::Infinity, hits), 3);
    EXPECT_EQ(hits[0].gameObject(), near);
    EXPECT_EQ(hits[1].gameObject(), middle);
    EXPECT_EQ(hits[2].gameObject(), far);
    // The surfaces at 4 and 9 are within 12 and the one at 19 is not. The vector still holds three
    // hits from the call before, so it must not simply be added to.
    EXPECT_EQ(Physics::RaycastAll(ray, 12, hits), 2);

    RaycastHit hit;
    // The segment ends 0.1 short of the near sphere's surface.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.9f}, hit));
    // Coming from z = 30, the segment meets the far sphere at z = 21, so the distance is 9,
    // measured from the start of the segment in world units.
    ASSERT_TRUE(Physics::Linecast({0, 0, 30}, {0, 0, 18}, hit));  // from the far side
    EXPECT_EQ(hit.gameObject(), far);
    EXPECT_NEAR(hit.distance, 9, 1e-5f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, hit));
}

TEST(PhysicsOrderTest, EqualDistancesGoToTheFirstColliderInHierarchyOrder) {
    testing::SceneFixture f;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto box = [](GameObject& o) -> BoxCollider& {
        auto& b = o.AddComponent<BoxCollider>();
        b.center = {0, 0, 5};  // every box spans the same place: every hit is at distance 4.5
        return b;
    };
    // Names the winning object and adds "#2" when the hit belongs to a collider other than the
    // first on that object, so two colliders on one object can be told apart.
    auto first = [&]() -> std::string {
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit)) return "none";
        std::string name = hit.gameObject()->name();
        if (hit.collider == hit.gameObject()->GetComponent<Collider>()) return name;
        return name + "#2";
    };
    auto all = [&]() {
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(ray, Physics::Infinity, hits);
        std::string names;
        for (const RaycastHit& h : hits) names += h.gameObject()->name() + " ";
        return names;
    };

    // Attached in the order B, A, A/Child: hierarchy order is A, A/Child, B.
    GameObject& a = f.scene().CreateObject("A");
    GameObject& b = f.scene().CreateObject("B");
    box(b);
    GameObject& child = a.CreateChild("Child");
    box(child);
    EXPECT_EQ(first(), "Child");
    box(a);
    EXPECT_EQ(first(), "A") << "a parent comes before its children";
    EXPECT_EQ(all(), "A Child B ");

    box(b);  // a second collider on B: after B's first
    EXPECT_EQ(all(), "A Child B B ");

    a.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "Child");
    a.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(first(), "A") << "enabled again, it takes its place in hierarchy order, not at the end";

    // The move takes the whole subtree along: A and Child keep their order between themselves but
    // now follow both of B's colliders.
    a.transform().SetParent(&b.transform(), true);  // A and its child now come after B's own
    EXPECT_EQ(all(), "B B A Child ");
    b.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "B#2");

    // The template is not created through the scene, so its own box must not be found; only the
    // instantiated copy appears, as a single T.
    GameObject tmpl("T");
    box(tmpl);
    GameObject& front = f.scene().CreateObject("Front");
    f.scene().Instantiate(tmpl, &front.transform());
    EXPECT_EQ(all(), "B A Child T ");
    front.transform().SetParent(nullptr);  // now the last root
    EXPECT_EQ(all(), "B A Child T ");
    // B joins Front after T, which was there first, so B's whole subtree now follows T.
    b.transform().SetParent(&front.transform());
    EXPECT_EQ(all(), "T B A Child ");

    Destroy(&b);
    EXPECT_EQ(first(), "T") << "a collider stays until the end of the frame it was destroyed in";
    EXPECT_EQ(all(), "T B A Child ");
    // The end of the frame removes B together with A and Child below it, leaving only the copy
    // under Front.
    f.StepFrames(1);
    EXPECT_EQ(all(), "T ");
    SceneManager::UnloadActive();
    EXPECT_EQ(first(), "none");
}

TEST_F(PhysicsQueryTest, QueriesDoNotAllocateInSteadyState) {
    GameObject& canvas = f.scene().CreateObject("Canvas");
    canvas.transform().SetPosition({0, 0, 2});
    canvas.AddComponent<MeshCollider>().mesh = std::make_shared<Mesh>(MeshBuilder::Sphere(0.5f, 16, 8));
    std::vector<RaycastHit> hits;
    RaycastHit hit;
    // The same vector is used again below, so its capacity and whatever the queries keep are
    // already in place when counting starts.
    Physics::RaycastAll(ray, Physics::Infinity, hits);  // grows the buffers once

    g_allocations = 0;
    g_countAllocations = true;
    void* volatile probe = ::operator new(16);  // the counter itself works (a call, not elidable)
    ::operator delete(probe);
    ASSERT_EQ(g_allocations, 1);
    // Starts again from zero, dropping the probe and anything the assertion may have allocated.
    g_allocations = 0;
    for (int i = 0; i < 10; ++i) {
        Physics::Raycast(ray, hit);
        Physics::Linecast({0, 0, 0}, {0, 0, 30}, hit);
        Physics::RaycastAll(ray, Physics::Infinity, hits);
    }
    // Counting stops before the checks, since the test framework may allocate memory of its own.
    g_countAllocations = false;
    EXPECT_EQ(g_allocations, 0);
    // The three spheres and the mesh are all found, so the zero above comes from queries that did
    // real work.
    EXPECT_EQ(hits.size(), 4u);
}

}  // namespace
}  // namespace pd
