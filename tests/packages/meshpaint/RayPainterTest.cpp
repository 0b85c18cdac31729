/*
 * Checks the component that paints where the segment from pointA to pointB hits a collider. On a
 * frame it finds the canvas at or above the hit collider, picks its decal and carries the stroke
 * on from the previous hit, so quick moves leave no gaps. A miss, a disabled part or a change of
 * canvas ends the stroke. The tests aim the points, step frames and then read canvas pixels, the
 * stroke state and the log, so a change of aim shows up in the pixels after the next step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "packages/meshpaint/RayPainter.h"
#include "tests/packages/meshpaint/MeshPaintScene.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

using testing::AddCanvasParts;
using testing::AddPainter;
using testing::IsPainted;
using testing::Painter;
using testing::PixelAt;
using testing::SceneFixture;

// A canvas and a painter, live.
struct PaintScene {
    // Must stay the first member: the initialisers of the two below create their objects in its
    // scene, and members are built in order of declaration.
    SceneFixture f;
    PaintableTexture* canvas = &AddCanvasParts(f.scene().CreateObject("PlayerCanvas"), std::make_shared<Material>());
    Painter p = AddPainter(f.scene().CreateObject("Brush"));
};

TEST(RayPainter, PaintsOnlyWhileEnabled) {
    PaintScene s;
    const uint64_t blank = s.canvas->Checksum();
    // Disabled before the first frame, so the aim at the middle of the canvas must leave the
    // checksum as it was.
    s.p.painter->SetEnabled(false);
    s.p.AimAt(0, 0);
    s.f.StepFrames(3);
    EXPECT_EQ(s.canvas->Checksum(), blank);

    s.p.painter->SetEnabled(true);
    s.f.StepFrames(1);
    EXPECT_EQ(PixelAt(*s.canvas, 0, 0), Color32::FromColor(testing::kDecalRed));
    EXPECT_TRUE(s.p.painter->isStroking());
    EXPECT_EQ(s.p.painter->strokeCanvas(), s.canvas);

    s.p.painter->SetEnabled(false);
    // No frame is stepped in between: disabling ends the stroke at once.
    EXPECT_FALSE(s.p.painter->isStroking());
    s.p.AimAt(0.3f, 0);
    s.f.StepFrames(2);
    EXPECT_EQ(PixelAt(*s.canvas, 0.3f, 0), Color32::White());
}

TEST(RayPainter, FastMoveBetweenTicksLeavesAContinuousLine) {
    PaintScene s;
    s.p.AimAt(-0.3f, 0);
    s.f.StepFrames(1);
    s.p.AimAt(0.3f, 0.1f);  // about 160 px in one tick
    s.f.StepFrames(1);

    // Follows the straight line between the two aims: y climbs 0.1 while x covers 0.6, hence (x +
    // 0.3) / 6, which gives 0 at x = -0.3 and 0.1 at x = 0.3.
    for (float x = -0.3f; x <= 0.3f; x += 0.002f)
        ASSERT_TRUE(IsPainted(PixelAt(*s.canvas, x, (x + 0.3f) / 6.0f))) << "gap at x = " << x;
    // At x = 0 the line passes y = 0.05, so a point at 0.3 is well clear of the brush.
    EXPECT_EQ(PixelAt(*s.canvas, 0, 0.3f), Color32::White());
}

TEST(RayPainter, InterruptedStrokeDoesNotJoinTheNextHit) {
    struct Case {
        const char* name;
        std::function<void(PaintScene&)> between;
        bool joined;
    };
    // The cases step one frame each between the two hits, so the interruption is what sets them
    // apart. The first is the control: the aim stays put and the stroke survives.
    const Case cases[] = {
        {"uninterrupted", [](PaintScene& s) { s.f.StepFrames(1); }, true},
        {"painter disabled",
         [](PaintScene& s) {
             s.p.painter->SetEnabled(false);
             s.f.StepFrames(1);
             s.p.painter->SetEnabled(true);
         },
         false},
        {"segment misses the canvas",
         [](PaintScene& s) {
             // The segment now passes beside the canvas; the painter itself stays enabled and
             // running.
             s.p.AimAt(3, 3);
             s.f.StepFrames(1);
         },
         false},
        {"painter inactive for a frame",
         [](PaintScene& s) {
             s.p.object->SetActive(false);
             s.f.StepFrames(1);
             s.p.object->SetActive(true);
         },
         false},
        {"canvas disabled",
         [](PaintScene& s) {
             // Here the painter and its aim are left alone. The canvas drops out for a frame, and
             // that has to end the stroke too.
             s.canvas->SetEnabled(false);
             s.f.StepFrames(1);
             s.canvas->SetEnabled(true);
         },
         false},
    };
    for (const Case& k : cases) {
        PaintScene s;
        s.p.AimAt(-0.3f, 0);
        s.f.StepFrames(1);
        k.between(s);
        s.p.AimAt(0.3f, 0);
        s.f.StepFrames(1);

        EXPECT_TRUE(IsPainted(PixelAt(*s.canvas, -0.3f, 0))) << k.name;
        EXPECT_TRUE(IsPainted(PixelAt(*s.canvas, 0.3f, 0))) << k.name;
        // (0, 0) is halfway between the two hits, so it is painted just when the second hit was
        // joined to the first.
        EXPECT_EQ(IsPainted(PixelAt(*s.canvas, 0, 0)), k.joined) << k.name;
    }
}

TEST(RayPainter, UsesTheSetDecalOrFindsOne) {
    enum class Where { Set, Own, Parent, Child, None };
    struct Case {
        const char* name;
        Where where;
    };
    const Case cases[] = {{"set by the scene", Where::Set},
                          {"on its object", Where::Own},
                          {"on a parent", Where::Parent},
                          {"on a child", Where::Child},
                          {"nowhere", Where::None}};
    const Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    for (const Case& k : cases) {
        SceneFixture f;
        PaintableTexture& canvas = AddCanvasParts(f.scene().CreateObject("PlayerCanvas"), std::make_shared<Material>());
        GameObject& parent = f.scene().CreateObject("Tool");
        GameObject& holder = parent.CreateChild("Brush");
        Painter p = AddPainter(holder, false);
        // The places cover the painter's own object, the one above and one below. "Elsewhere" is
        // outside that family, so its decal can be reached only through the painter's decal field.
        GameObject* decalObject = k.where == Where::Own      ? &holder
                                  : k.where == Where::Parent ? &parent
                                  : k.where == Where::Child  ? &holder.CreateChild("Tip")
                                  : k.where == Where::Set    ? &f.scene().CreateObject("Elsewhere")
                                                             : nullptr;
        // The decal is added after the painter is already in the scene, so the search must not
        // have been settled when the painter was created.
        if (decalObject) decalObject->AddComponent<PaintDecal>().color = blue;
        if (k.where == Where::Set) {
            holder.CreateChild("Decoy").AddComponent<PaintDecal>();  // found, but the set one wins
            p.painter->decal = decalObject->GetComponent<PaintDecal>();
        }
        p.AimAt(0, 0);
        // Two frames, so that the case without a decal also shows that its warning is not repeated
        // on the second one.
        f.StepFrames(2);

        if (k.where == Where::None) {
            EXPECT_EQ(PixelAt(canvas, 0, 0), Color32::White()) << k.name;
            EXPECT_EQ(f.log().Count(LogLevel::Warning), 1) << k.name;
            EXPECT_EQ(f.log().Count(LogLevel::Warning, "RayPainter on 'Brush': no PaintDecal set or found"), 1)
                << k.name;
        } else {
            EXPECT_EQ(p.painter->activeDecal(), decalObject->GetComponent<PaintDecal>()) << k.name;
            EXPECT_EQ(PixelAt(canvas, 0, 0), Color32::FromColor(blue)) << k.name;
            EXPECT_EQ(f.log().Count(LogLevel::Warning), 0) << k.name;
        }
    }
}

TEST(RayPainter, PaintsTheCanvasAboveTheHitCollider) {
    SceneFixture f;
    // Canvas component on the parent, collider on a child: the hit is
    // painted. A collider without a canvas above it paints nothing.
    GameObject& easel = f.scene().CreateObject("Easel");
    auto& renderer = easel.AddComponent<Renderer>();
    // The collider on the child uses this same mesh, so hits on it map to the canvas just as hits
    // on the visible quad would.
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    PaintableTexture& canvas = easel.AddComponent<PaintableTexture>();
    easel.CreateChild("Surface").AddComponent<MeshCollider>().mesh = renderer.mesh;
    GameObject& wall = f.scene().CreateObject("Wall");
    // Moved five units aside so that the two colliders, which share a mesh, do not overlap and the
    // aim decides which one is hit.
    wall.transform().SetPosition({5, 0, 0});
    wall.AddComponent<MeshCollider>().mesh = renderer.mesh;
    Painter p = AddPainter(f.scene().CreateObject("Brush"));

    p.AimAt(0, 0);
    f.StepFrames(1);
    EXPECT_TRUE(IsPainted(PixelAt(canvas, 0, 0)));

    p.AimAt(5, 0);
    f.StepFrames(1);
    // Hitting a collider with no canvas above it counts as leaving the canvas: the stroke from the
    // frame before ends and its canvas is let go.
    EXPECT_FALSE(p.painter->isStroking());
    EXPECT_EQ(p.painter->strokeCanvas(), nullptr);
}

TEST(RayPainter, FindsTheCanvasAgainWhenTheHierarchyAboveTheHitColliderChanges) {
    SceneFixture f;
    // One collider, always hit; the canvases around it come and go.
    const auto mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    GameObject& easelA = f.scene().CreateObject("EaselA");
    // The easels need no Renderer: a canvas gets its texture without one, and the hit comes from
    // the collider on the surface.
    easelA.AddComponent<PaintableTexture>();
    GameObject& easelB = f.scene().CreateObject("EaselB");
    easelB.AddComponent<PaintableTexture>();
    GameObject& surface = easelA.CreateChild("Surface");
    surface.AddComponent<MeshCollider>().mesh = mesh;
    Painter p = AddPainter(f.scene().CreateObject("Brush"));
    p.AimAt(0, 0);

    // The steps build on one another and must run in this order. In the last one the surface is
    // still under EaselA, whose canvas is enabled, yet no stroke is expected: the nearest canvas
    // decides even when it is disabled, and the search does not go on past it.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* canvas;  // the object of the stroke's canvas; nullptr: no stroke
    } steps[] = {
        {"under A", [] {}, "EaselA"},
        {"moved under B", [&] { surface.transform().SetParent(&easelB.transform()); }, "EaselB"},
        {"moved out from under any canvas", [&] { surface.transform().SetParent(nullptr); }, nullptr},
        {"back under A", [&] { surface.transform().SetParent(&easelA.transform()); }, "EaselA"},
        {"a canvas of its own", [&] { surface.AddComponent<PaintableTexture>(); }, "Surface"},
        {"its own canvas disabled", [&] { surface.GetComponent<PaintableTexture>()->SetEnabled(false); }, nullptr},
    };
    for (const auto& step : steps) {
        step.change();
        // Neither the aim nor the collider changes, so a painter that kept the canvas found for
        // this collider would go on painting the old one. One frame has to be enough to notice the
        // change.
        f.StepFrames(1);
        PaintableTexture* canvas = p.painter->strokeCanvas();
        if (!step.canvas) {
            EXPECT_EQ(canvas, nullptr) << step.name;
            continue;
        }
        ASSERT_NE(canvas, nullptr) << step.name;
        EXPECT_EQ(canvas->gameObject().name(), step.canvas) << step.name;
        EXPECT_TRUE(IsPainted(PixelAt(*canvas, 0, 0))) << step.name;
    }
}

TEST(RayPainter, MissingPointsPaintNothingAndWarnOnce) {
    PaintScene s;
    s.p.painter->pointB = nullptr;
    // Three frames with a point missing must give one warning, not three.
    s.f.StepFrames(3);
    EXPECT_EQ(s.f.log().Count(LogLevel::Warning), 1);
    EXPECT_EQ(
        s.f.log().Count(LogLevel::Warning, "RayPainter on 'Brush': pointA or pointB is not set; painting nothing"), 1);
}

TEST(RayPainter, TemplateCopyPointsAtItsOwnParts) {
    SceneFixture f;
    PaintableTexture& canvas = AddCanvasParts(f.scene().CreateObject("PlayerCanvas"), std::make_shared<Material>());
    GameObject tmpl("Tool");
    Painter p = AddPainter(tmpl, false);
    PaintDecal& tipDecal = tmpl.CreateChild("Tip").AddComponent<PaintDecal>();
    tipDecal.color = testing::kDecalRed;
    // Set by hand to a part of the template itself. Together with the two points, this makes three
    // pointers that Instantiate has to redirect to the matching parts of the copy.
    p.painter->decal = &tipDecal;

    GameObject& copy = f.scene().Instantiate(tmpl, nullptr);
    auto* painter = copy.GetComponent<RayPainter>();
    EXPECT_EQ(painter->pointA, copy.transform().Find("RayStart"));
    EXPECT_EQ(painter->pointB, copy.transform().Find("RayEnd"));
    EXPECT_EQ(painter->decal, copy.transform().Find("Tip")->gameObject().GetComponent<PaintDecal>());

    // Moves the copy's own points so that the segment runs along z through (0.2, 0.2). Paint there
    // shows that the redirected points are the ones in use, and its red that the tip's colour was
    // copied along.
    painter->pointA->SetPosition({0.2f, 0.2f, -0.1f});
    painter->pointB->SetPosition({0.2f, 0.2f, 0.1f});
    f.StepFrames(1);
    EXPECT_EQ(PixelAt(canvas, 0.2f, 0.2f), Color32::FromColor(testing::kDecalRed));
}

}  // namespace
}  // namespace pd
