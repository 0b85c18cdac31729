// Materials, renderers, blend-shape weights and cameras.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/Screen.h"
#include "engine/core/ChannelTrace.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Colour and smoothness are changed on the copy and must stay as they were on the original; 0.3 is
// the default smoothness. The texture is compared by pointer, so a copy of its pixels would fail.
TEST(MaterialTest, CopyIsIndependentButSharesTheTexture) {
    Material original("Paint", Color{1, 0, 0, 1});
    original.mainTexture = std::make_shared<Texture2D>(2, 2);
    original.shading = Material::Shading::Unlit;
    auto copy = Material::Copy(original);
    copy->color = Color{0, 0, 1, 1};
    copy->smoothness = 0.9f;
    EXPECT_EQ(original.color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(original.smoothness, 0.3f);
    EXPECT_EQ(copy->shading, Material::Shading::Unlit);
    EXPECT_EQ(copy->mainTexture, original.mainTexture);
}

TEST(RenderTraceTest, TexturesAndMeshesAreTracedByName) {
    // Checked at compile time: the build stops if either type no longer offers a name to the
    // trace.
    static_assert(HasName<Texture> && HasName<Mesh>);
    Texture2D tex(1, 1);
    tex.SetName("PlayerCanvas");
    Mesh mesh = MeshBuilder::Box({1, 1, 1});
    std::string out;
    // The texture is passed as its base class, so the name must be reachable through Texture as
    // well.
    AppendTraceValue(out, static_cast<const Texture*>(&tex));
    out += ',';
    AppendTraceValue(out, &mesh);
    out += ',';
    AppendTraceValue(out, static_cast<const Mesh*>(nullptr));
    // Names are quoted and a null pointer is written as a bare null, so a mesh named "null" would
    // still look different. "Box" is the name the builder gave the mesh.
    EXPECT_EQ(out, "\"PlayerCanvas\",\"Box\",null");
}

// The first call of material() replaces the shared material with a private copy, and later calls
// return that copy. Instances of a template hold the same material until then.
TEST(RendererTest, OwnMaterialIsCopiedOnceAndTemplateCopiesShareMaterials) {
    testing::SceneFixture f;
    auto shared = std::make_shared<Material>("Shared");
    GameObject tmpl("Blob");
    auto& tr = tmpl.AddComponent<Renderer>();
    tr.SetMaterials({shared});
    tr.mesh = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));

    GameObject& a = f.scene().Instantiate(tmpl, nullptr);
    GameObject& b = f.scene().Instantiate(tmpl, nullptr);
    auto* ra = a.GetComponent<Renderer>();
    auto* rb = b.GetComponent<Renderer>();
    ASSERT_EQ(ra->sharedMaterial(), shared);
    // The pointers are compared: instances use the template's mesh and do not duplicate it.
    EXPECT_EQ(ra->mesh, tr.mesh);

    auto own = ra->material();
    own->color = Color{0, 1, 0, 1};
    // The colour was changed through own, so the shared material must still be white and b must
    // still point to it.
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra->material(), own);  // copied only once
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(rb->sharedMaterial(), shared);

    // Copying a renderer that owns its material must not make the copy think it owns it.
    GameObject& c = f.scene().Instantiate(a, nullptr);
    // a holds own by now, and c starts out with the same pointer. If the mark of ownership were
    // copied too, material() on c would return own, and a change to c would show on a.
    auto* rc = c.GetComponent<Renderer>();
    EXPECT_NE(rc->material(), own);

    // Setting slot 2 of a list of one makes it grow to three, with null in the gap at slot 1. Code
    // that walks the materials has to expect null.
    rb->SetMaterial(2, own);
    EXPECT_EQ(rb->materialCount(), 3);
    EXPECT_EQ(rb->materials[1], nullptr);
    EXPECT_TRUE(rb->isVisible());
    // The renderer itself stays enabled. Deactivating its object is enough to hide it.
    b.SetActive(false);
    EXPECT_FALSE(rb->isVisible());
}

// Provides a quad with two blend shapes. renderer points into the scene held by f, so it must not
// be used after the fixture is gone.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
        mesh->blendShapes.push_back({"swell", std::vector<Vec3>(4, Vec3{0, 0, -1}), {}});
        // The lists differ in length on purpose of the bake test: one position delta for vertex 0,
        // but a normal delta for all four vertices.
        mesh->blendShapes.push_back({"tilt", {{0, 2, 0}}, std::vector<Vec3>(4, Vec3{0, 2, 0})});
        renderer = &f.scene().CreateObject("Blob").AddComponent<SkinnedMeshRenderer>();
        renderer->mesh = mesh;
    }
    testing::SceneFixture f;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedMeshRendererTest, WeightsAreClampedToZeroToHundred) {
    struct Case {
        float set, expected;
    };
    // NaN fails every ordered comparison, so a plain clamp could let it through. It follows a case
    // that stores 100, so ignoring the call would fail as well as storing NaN.
    for (const Case c : {Case{50, 50}, Case{150, 100}, Case{-20, 0}, Case{100, 100}, Case{NAN, 0}}) {
        SCOPED_TRACE(c.set);
        renderer->SetBlendShapeWeight(0, c.set);
        EXPECT_EQ(renderer->GetBlendShapeWeight(0), c.expected);
    }
    // Setting one weight gives the list an entry for each of the two shapes, and the untouched one
    // reads as 0.
    EXPECT_EQ(renderer->weights().size(), 2u);
    EXPECT_EQ(renderer->GetBlendShapeWeight(1), 0.0f);
    // Clamping is silent, which keeps the count at zero for the checks below.
    EXPECT_EQ(f.log().Count(LogLevel::Warning), 0);

    // An index outside the list is reported, not fatal: the set and the get each log one warning,
    // which makes two, and the get returns 0.
    renderer->SetBlendShapeWeight(2, 10);
    EXPECT_EQ(renderer->GetBlendShapeWeight(-1), 0.0f);
    EXPECT_EQ(f.log().Count(LogLevel::Warning, "blend shape 2 does not exist on \"Blob\" (it has 2)"), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning), 2);
}

// Weights are percentages: shape 0 at 50 adds half of its −1 in z, shape 1 at 100 adds its full 2
// in y.
TEST_F(SkinnedMeshRendererTest, BakeAppliesWeightedDeltas) {
    renderer->SetBlendShapeWeight(0, 50);
    renderer->SetBlendShapeWeight(1, 100);
    Mesh baked;
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 4);
    // The deltas are already part of the baked positions. Shapes left in the result could be
    // applied a second time.
    EXPECT_TRUE(baked.blendShapes.empty());
    const Vec3 p0 = renderer->mesh->positions[0];
    // Shape 1 moves only vertex 0 (its delta list is shorter).
    EXPECT_EQ(baked.positions[0], p0 + (Vec3{0, 2, -0.5f}));
    EXPECT_EQ(baked.positions[1], renderer->mesh->positions[1] + (Vec3{0, 0, -0.5f}));
    EXPECT_NEAR(baked.normals[1].Length(), 1.0f, 1e-5f);
    // The sum (0, 2, −1) has length √5, so y becomes 2 / 2.236 = 0.894.
    EXPECT_GT(baked.normals[1].y, 0.8f);          // (0, 0, −1) + (0, 2, 0), renormalised
    EXPECT_NEAR(baked.boundsMax.y, 1.5f, 1e-5f);  // vertex 0 lifted from −0.5

    // Baking into the renderer's own mesh works too.
    const uint64_t v = renderer->mesh->version;
    // Source and target are the same object here, so BakeMesh must not clear the target before it
    // has read the source. p0 is a copy taken earlier, since the position it came from is
    // overwritten.
    renderer->BakeMesh(*renderer->mesh);
    EXPECT_EQ(renderer->mesh->positions[0], p0 + (Vec3{0, 2, -0.5f}));
    // The version has to rise when the contents change, even though the mesh object stays the
    // same.
    EXPECT_GT(renderer->mesh->version, v);
}

// The camera is moved and turned about two axes, so a mapping that ignores its position or
// rotation cannot pass by chance. The screen size is static and outlives a test, so it is set
// again for each one.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        GameObject& obj = f.scene().CreateObject("MainCamera");
        obj.transform().SetPosition({1, 2, -10});
        obj.transform().SetRotation(Quat::Euler(10, 20, 0));
        camera = &obj.AddComponent<Camera>();
    }
    testing::SceneFixture f;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
    EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
    const Transform& t = camera->transform();
    // Straight ahead is the screen centre, at its distance.
    const Vec3 ahead = camera->WorldToScreenPoint(t.position() + t.forward() * 7);
    EXPECT_NEAR(ahead.x, 360, 1e-3f);
    EXPECT_NEAR(ahead.y, 640, 1e-3f);
    EXPECT_NEAR(ahead.z, 7, 1e-4f);
    // Up in the world is up on screen, right is right.
    EXPECT_GT(camera->WorldToScreenPoint(t.position() + t.forward() * 7 + t.up()).y, 640);
    EXPECT_GT(camera->WorldToScreenPoint(t.position() + t.forward() * 7 + t.right()).x, 360);

    for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{3, -1, 5}, Vec3{-2, 4, 20}}) {
        SCOPED_TRACE(world.x);
        const Vec3 s = camera->WorldToScreenPoint(world);
        const Ray ray = camera->ScreenPointToRay({s.x, s.y});
        // The projection below takes a dot product as a distance, which holds for a direction of
        // length 1.
        EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
        // The ray through the point's pixel passes through the point.
        const Vec3 toPoint = world - ray.origin;
        const float along = Vec3::Dot(toPoint, ray.direction);
        EXPECT_LT((ray.GetPoint(along) - world).Length(), 1e-3f);
        const Vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_LT((back - world).Length(), 1e-3f);
        // The matrices the backend draws with agree with the screen mapping.
        const Vec3 ndc = (camera->projectionMatrix() * camera->viewMatrix()).MultiplyPoint(world);
        // Normalised coordinates run from −1 to 1 and become pixels by x · 0.5 + 0.5 times the
        // width: 0 lands on 360 of 720.
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 720, s.x, 1e-2f);
        EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1280, s.y, 1e-2f);
    }
    // The ray starts on the near plane.
    const Ray centre = camera->ScreenPointToRay({360, 640});
    // 0.3 is the distance of the near plane on a camera with default settings.
    EXPECT_LT((centre.origin - (t.position() + t.forward() * 0.3f)).Length(), 1e-4f);

    // A set aspect takes precedence over the one from the screen until ResetAspect is called.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
}

TEST_F(CameraTest, ANarrowerScreenThanTheNarrowestAspectKeepsTheWidthOfTheView) {
    camera->fieldOfView = 40;
    camera->narrowestAspect = 9.0f / 16.0f;
    // Half the horizontal angle of the view. The field of view is vertical and in degrees, so its
    // half goes through the tangent, is scaled by the aspect and is turned back into an angle.
    const auto halfWidth = [&] {
        return std::atan(std::tan(camera->effectiveFieldOfView() * Mathf::Deg2Rad * 0.5f) * camera->aspect());
    };
    // 20 is half of the 40 degree field of view, here at the narrowest aspect: about 0.202 radians
    // or 11.6 degrees.
    const float reference = std::atan(std::tan(20 * Mathf::Deg2Rad) * 9.0f / 16.0f);
    struct Case {
        int width, height;
        bool widened;
    };
    // The first two sizes are exactly 9:16 and must not be widened. 390 x 844 has an aspect of
    // 0.462, below 0.5625, so the vertical angle grows from 40 to about 47.8 degrees to keep the
    // width.
    for (const Case c : {Case{720, 1280, false}, Case{1080, 1920, false}, Case{390, 844, true}, Case{1170, 2532, true},
                         Case{1280, 720, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        if (c.widened) {
            EXPECT_GT(camera->effectiveFieldOfView(), 40);
            EXPECT_NEAR(halfWidth(), reference, 1e-5f);
        } else {
            EXPECT_FLOAT_EQ(camera->effectiveFieldOfView(), 40);
        }
        // Screen points and rays follow the field of view the frame draws with.
        const Vec3 world = camera->transform().position() + camera->transform().forward() * 5 + Vec3{0.7f, 0.4f, 0};
        const Vec3 s = camera->WorldToScreenPoint(world);
        // If the matrices used fieldOfView while the mapping used the effective one, the two would
        // differ on the widened screens.
        const Vec3 ndc = (camera->projectionMatrix() * camera->viewMatrix()).MultiplyPoint(world);
        EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * static_cast<float>(c.width), s.x, 1e-2f);
        EXPECT_LT((camera->ScreenToWorldPoint(s) - world).Length(), 1e-3f);
    }
    // 0 switches the widening off, even on a screen that was widened above.
    camera->narrowestAspect = 0;
    Screen::SetSize(390, 844);
    EXPECT_FLOAT_EQ(camera->effectiveFieldOfView(), 40);
    Screen::SetSize(720, 1280);
}

// Order in the hierarchy decides, with children visited before the next root: Inner lies deeper
// than Other but comes first.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraInHierarchyOrder) {
    // Hierarchy: MainCamera (from SetUp), Rig/Inner, Other.
    GameObject& rig = f.scene().CreateObject("Rig");
    Camera& inner = rig.CreateChild("Inner").AddComponent<Camera>();
    Camera& other = f.scene().CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), &inner);
    // Inner and its object are left as they are. An inactive parent is enough to rule the camera
    // out.
    rig.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    other.gameObject().SetActive(false);
    // With no usable camera the result is null, so callers must check it.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace pd
