// The brush over the canvas in the scene "Main" built from the real content
// and layout, driven by the finger: the dip brings the brush's point from
// its hover onto the canvas's surface, the paint lands under the point
// wherever the brush is (its tilt changes with the position), and a
// sideways and an upward drag each bend the bristles along the drag's axis.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/config/AssetDatabase.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/painting/PaintingConfig.h"
#include "game/scenes/GameBoot.h"
#include "game/scenes/MainScene.h"
#include "game/stages/StartGameButtonChannels.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

GameObject* FindActive(GameObject& o, const std::string& name) {
    if (o.name() == name && o.activeInHierarchy()) return &o;
    for (const auto& c : o.children())
        if (GameObject* found = FindActive(*c, name)) return found;
    return nullptr;
}

/// The canvas's face: texture coordinates and heights above its plane.
struct CanvasFace {
    Vec3 origin, u, v, normal;
    int width = 0, height = 0;
    /// The canvas pixel a world point lies over.
    Vec2 Pixel(Vec3 world) const {
        const Vec3 q = world - origin;
        const float a = Vec3::Dot(u, u), b = Vec3::Dot(u, v), c = Vec3::Dot(v, v);
        const float qu = Vec3::Dot(q, u), qv = Vec3::Dot(q, v), det = a * c - b * b;
        return {(qu * c - qv * b) / det * width, (qv * a - qu * b) / det * height};
    }
    float Distance(Vec3 world) const { return std::fabs(Vec3::Dot(world - origin, normal)); }
};

class BrushOnCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameOptions options;
        options.contentDir = PD_SOURCE_CONTENT_DIR;
        options.startScene.clear();  // the test builds the scene itself
        ASSERT_EQ(BootGame(options), 0);
        ASSERT_TRUE(BuildMainScene(fixture.scene(), AssetDatabase::Main(),
                                   std::string(PD_SOURCE_CONTENT_DIR) + "/layout/Main.json"));
        fixture.GoLive();
        fixture.StepFrames(2);
        StartGameButtonChannels::RequestGameStart.Raise();
        fixture.StepSeconds(1.5f);  // the canvas is spawned and the screens have swapped

        GameObject& canvas = Named("PlayerCanvas");
        paint = canvas.GetComponent<PaintableTexture>();
        const Renderer* renderer = canvas.GetComponent<Renderer>();
        ASSERT_TRUE(paint && renderer && renderer->mesh);
        const Mesh& m = *renderer->mesh;
        const Mat4 model = canvas.transform().localToWorldMatrix();
        Vec3 p[3];
        Vec2 t[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = model.MultiplyPoint(m.positions[m.indices[static_cast<size_t>(i)]]);
            t[i] = m.uvs[m.indices[static_cast<size_t>(i)]];
        }
        const Vec3 e1 = p[1] - p[0], e2 = p[2] - p[0];
        const Vec2 d1 = t[1] - t[0], d2 = t[2] - t[0];
        const float det = d1.x * d2.y - d2.x * d1.y;
        face.u = (e1 * d2.y - e2 * d1.y) / det;
        face.v = (e2 * d1.x - e1 * d2.x) / det;
        face.origin = p[0] - face.u * t[0].x - face.v * t[0].y;
        face.normal = Vec3::Cross(face.u, face.v).Normalized();
        face.width = paint->texture()->width();
        face.height = paint->texture()->height();
        const auto* painting = AssetDatabase::Main().Find<PaintingConfig>("PaintingConfig");
        ASSERT_NE(painting, nullptr);
        decalRadius = static_cast<float>(painting->paintDecalRadius);
        point = &Named("Brush").transform();  // the brush hangs from its point
        lastBristle = &Named("Tip2");
    }
    void TearDown() override {
        fixture.scene().Unload();
        ShutdownGame();
    }
    GameObject& Named(const std::string& name) {
        GameObject* found = nullptr;
        for (const auto& root : fixture.scene().roots())
            if (!found) found = FindActive(*root, name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    /// The end of the bristles, the last segment's far end.
    Vec3 BristleEnd() const {
        const Mesh& m = *lastBristle->GetComponent<Renderer>()->mesh;
        return lastBristle->transform().localToWorldMatrix().MultiplyPoint({m.boundsMax.x, 0, 0});
    }
    /// Drags by `offset` over `frames` frames with the finger held.
    void Drag(Vec2 offset, int frames) {
        for (int i = 0; i < frames; ++i) {
            finger = finger + offset / static_cast<float>(frames);
            fixture.Move(finger);
            fixture.StepFrames(1);
        }
    }
    /// The centre of the paint on the canvas; false when there is none.
    bool PaintCentre(Vec2* centre) const {
        const Texture& t = *paint->texture();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const Color32 c = t.GetPixel(x, y);
                if (c.r + c.g + c.b > 3 * 235) continue;  // blank
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        if (n) *centre = {static_cast<float>(sx / n), static_cast<float>(sy / n)};
        return n > 0;
    }

    testing::SceneFixture fixture{/*live=*/false};
    PaintableTexture* paint = nullptr;
    CanvasFace face;
    float decalRadius = 0;  // canvas pixels
    const Transform* point = nullptr;
    const GameObject* lastBristle = nullptr;
    Vec2 finger{360, 640};
};

TEST_F(BrushOnCanvasTest, TheDipBringsThePointOntoTheCanvasAndThePaintLandsUnderIt) {
    // Finger travels from the middle: the middle itself, the four corners of
    // the brush's reach (at its limits, where it tilts most) and a point between.
    const Vec2 moves[] = {{0, 0}, {-400, -400}, {800, 0}, {0, 800}, {-800, 0}, {400, -200}};
    for (const Vec2 move : moves) {
        fixture.Press(finger);
        fixture.StepFrames(1);
        Drag(move, 6);  // before the brush arms
        const std::string where = "after a drag of " + std::to_string(move.x) + ", " + std::to_string(move.y);
        EXPECT_GT(face.Distance(point->position()), 0.03f) << where << ": hovering before it arms";
        fixture.StepSeconds(1.0f);  // armed, dipped, one dab laid
        EXPECT_LT(face.Distance(point->position()), 0.005f) << where << ": the point on the surface";
        Vec2 centre;
        ASSERT_TRUE(PaintCentre(&centre)) << where << ": nothing painted";
        const Vec2 under = face.Pixel(point->position());
        EXPECT_LT((centre - under).Length(), 1.5f) << where << ": paint at " << centre.x << ", " << centre.y
                                                   << ", the point over " << under.x << ", " << under.y;
        // The approach bent the bristles; their end still sits on the dab.
        EXPECT_LT((face.Pixel(BristleEnd()) - centre).Length(), decalRadius) << where;
        fixture.Release(finger);
        fixture.StepSeconds(1.0f);
        paint->Clear();
    }
}

TEST_F(BrushOnCanvasTest, ASidewaysAndAnUpwardDragEachBendTheBristlesAlongTheirAxis) {
    const struct {
        const char* name;
        Vec2 drag;
        int axis;  // the canvas axis the bristle end moves along
    } cases[] = {{"sideways", {160, 0}, 0}, {"upward", {0, 160}, 1}};
    for (const auto& c : cases) {
        fixture.Press(finger);
        fixture.StepSeconds(1.0f);  // painting
        const Vec2 straight = face.Pixel(BristleEnd()) - face.Pixel(point->position());
        EXPECT_LT(straight.Length(), 0.5f) << c.name << ": straight bristles end at the point";
        Drag(c.drag, 30);
        const Vec2 bend = face.Pixel(BristleEnd()) - face.Pixel(point->position());
        const float along = c.axis == 0 ? bend.x : bend.y, across = c.axis == 0 ? bend.y : bend.x;
        EXPECT_GT(std::fabs(along), 2.0f) << c.name << ": the bristles bend";
        EXPECT_GT(std::fabs(along), 2 * std::fabs(across)) << c.name << ": along the drag's axis";
        fixture.Release(finger);
        fixture.StepSeconds(6.0f);  // straightens while not painting
        EXPECT_LT((face.Pixel(BristleEnd()) - face.Pixel(point->position())).Length(), 0.5f) << c.name;
        finger = {360, 640};
    }
}

}  // namespace
}  // namespace pd
