/*
 * Checks the life of a paintable canvas inside a scene. When its object goes live the component
 * makes its own texture and puts it on a private copy of the renderer's material; until then there
 * is no texture and painting does nothing. Paint maps a UV position to pixels, stamps the decal
 * there and marks the touched rectangle dirty. Settings are read when the texture is made, so
 * tests with unusual ones set them on a template or before the scene goes live.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "packages/meshpaint/PaintStroke.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/packages/meshpaint/MeshPaintScene.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

using testing::AddCanvasParts;
using testing::SceneFixture;

TEST(PaintableTexture, AttachGivesTheRendererItsOwnBlankCanvas) {
    SceneFixture f;
    auto shared = std::make_shared<Material>("CanvasMaterial", Color{0.9f, 0.9f, 0.8f, 1.0f});
    GameObject& obj = f.scene().CreateObject("PlayerCanvas");
    PaintableTexture& canvas = AddCanvasParts(obj, shared);

    const auto& texture = canvas.texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_EQ(texture->name(), "PlayerCanvasPaint");
    EXPECT_EQ(texture->GetPixel(0, 0), Color32::White());
    EXPECT_EQ(texture->GetPixel(511, 511), Color32::White());

    const auto& material = obj.GetComponent<Renderer>()->materials[0];
    // The slot now holds a copy that keeps the name and colour of the shared material. The shared
    // one must stay without a texture, or other objects using it would show this canvas.
    EXPECT_NE(material, shared);
    EXPECT_EQ(material->mainTexture, texture);
    EXPECT_EQ(material->name, "CanvasMaterial");
    EXPECT_EQ(material->color, shared->color);
    EXPECT_EQ(shared->mainTexture, nullptr);
    EXPECT_EQ(f.log().Count(LogLevel::Warning), 0);
}

TEST(PaintableTexture, TemplateCopiesNeverShareACanvas) {
    SceneFixture f;
    auto shared = std::make_shared<Material>("CanvasMaterial");
    GameObject tmpl("Canvas");
    AddCanvasParts(tmpl, shared);
    EXPECT_FALSE(tmpl.GetComponent<PaintableTexture>()->texture());  // templates never attach

    // Both copies come from one template and one shared material, so a texture or material that
    // was handed on instead of made per copy would turn up in both.
    GameObject& first = f.scene().Instantiate(tmpl, nullptr);
    GameObject& second = f.scene().Instantiate(tmpl, nullptr);
    auto* a = first.GetComponent<PaintableTexture>();
    auto* b = second.GetComponent<PaintableTexture>();
    ASSERT_TRUE(a->texture() && b->texture());
    EXPECT_NE(a->texture(), b->texture());
    EXPECT_NE(first.GetComponent<Renderer>()->materials[0], second.GetComponent<Renderer>()->materials[0]);
    EXPECT_EQ(second.GetComponent<Renderer>()->materials[0]->mainTexture, b->texture());

    // Both canvases are still blank and of equal size, so b's checksum serves as the blank value
    // for a as well.
    const uint64_t blank = b->Checksum();
    PaintDecal& decal = f.scene().CreateObject("Brush").AddComponent<PaintDecal>();
    a->Paint(decal, {0.5f, 0.5f});
    EXPECT_NE(a->Checksum(), blank);
    EXPECT_EQ(b->Checksum(), blank);
}

TEST(PaintableTexture, PaintStampsTheDecalAndMarksItDirty) {
    SceneFixture f;
    GameObject& obj = f.scene().CreateObject("PlayerCanvas");
    PaintableTexture& canvas = AddCanvasParts(obj, std::make_shared<Material>());
    PaintDecal& decal = f.scene().CreateObject("Brush").AddComponent<PaintDecal>();
    decal.color = testing::kDecalRed;

    // Resets the dirty rectangle so that the one read after Paint can equal this dab's rectangle
    // alone, and notes the version so that its rise can be seen.
    canvas.texture()->ClearDirty();
    const uint64_t version = canvas.texture()->version();
    // UV times size gives the centre: 0.25 × 512 = 128 and 0.75 × 512 = 384. The rectangle then
    // starts at 128 - 12 = 116 and 384 - 12 = 372 and is 2 × 12 = 24 wide.
    const RectInt r = canvas.Paint(decal, {0.25f, 0.75f});

    EXPECT_EQ(canvas.texture()->GetPixel(128, 384), Color32::FromColor(testing::kDecalRed));
    EXPECT_EQ(r, (RectInt{116, 372, 24, 24}));  // radius 12 around (128, 384)
    EXPECT_EQ(canvas.texture()->dirtyRect(), r);
    EXPECT_GT(canvas.texture()->version(), version);

    // The radius is measured on a 512-wide canvas and scales with the texture.
    GameObject tmpl("Wide");
    tmpl.AddComponent<Renderer>();
    // The width has to be set on the template, before Instantiate brings the copy to life and its
    // texture is made.
    tmpl.AddComponent<PaintableTexture>().width = 1024;
    PaintableTexture& wide = *f.scene().Instantiate(tmpl, nullptr).GetComponent<PaintableTexture>();
    // Radius 12 becomes 12 × 1024 / 512 = 24 px, so the dab is 48 px wide.
    EXPECT_EQ(wide.Paint(decal, {0.5f, 0.5f}).width, 48);
}

TEST(PaintableTexture, ReadPixelsCopiesTheCanvas) {
    SceneFixture f;
    PaintableTexture& canvas = AddCanvasParts(f.scene().CreateObject("PlayerCanvas"), std::make_shared<Material>());
    PaintDecal& decal = f.scene().CreateObject("Brush").AddComponent<PaintDecal>();
    decal.color = testing::kDecalRed;
    canvas.Paint(decal, {0.5f, 0.5f});

    // Starts black, so the white expected at (10, 10) can only have come from the copied canvas.
    Texture2D snapshot(512, 512, Color32::Black());
    EXPECT_TRUE(canvas.ReadPixels({0, 0, 512, 512}, snapshot));
    EXPECT_EQ(snapshot.GetPixel(256, 256), Color32::FromColor(testing::kDecalRed));
    EXPECT_EQ(snapshot.GetPixel(10, 10), Color32::White());

    canvas.Clear();
    EXPECT_EQ(canvas.texture()->GetPixel(256, 256), Color32::White());
}

TEST(PaintableTexture, BadSettingsAreReportedAndReplaced) {
    struct Case {
        const char* name;
        int width, height, materialIndex;
        bool renderer;
        const char* fragment;
    };
    // A case breaks one thing at a time, so exactly one warning is expected, and its text names
    // the value and the replacement.
    const Case cases[] = {
        {"zero width", 0, 512, 0, true, "width 0 is outside 1 to 8192; using 512"},
        {"huge height", 512, 9000, 0, true, "height 9000 is outside 1 to 8192; using 512"},
        {"negative slot", 512, 512, -1, true, "materialIndex -1 is negative; using 0"},
        {"no renderer", 512, 512, 0, false, "no Renderer on the object"},
    };
    for (const Case& k : cases) {
        // The scene is held back until GoLive, because the settings below must be in place before
        // the component attaches and checks them.
        SceneFixture f(false);
        GameObject& obj = f.scene().CreateObject("PlayerCanvas");
        if (k.renderer) obj.AddComponent<Renderer>();
        auto& canvas = obj.AddComponent<PaintableTexture>();
        canvas.width = k.width;
        canvas.height = k.height;
        canvas.materialIndex = k.materialIndex;
        f.GoLive();

        EXPECT_EQ(f.log().Count(LogLevel::Warning), 1) << k.name;
        EXPECT_EQ(f.log().Count(LogLevel::Warning, std::string("PaintableTexture on 'PlayerCanvas': ") + k.fragment), 1)
            << k.name;
        // A texture is made even without a Renderer; there is just no material to show it on.
        ASSERT_TRUE(canvas.texture()) << k.name;
        EXPECT_EQ(canvas.texture()->width(), 512) << k.name;
        if (k.renderer) {
            EXPECT_EQ(obj.GetComponent<Renderer>()->materials[0]->mainTexture, canvas.texture()) << k.name;
        }
    }
}

TEST(PaintableTexture, OutOfRangeDecalValuesAreClampedAndReportedOnce) {
    SceneFixture f;
    PaintableTexture& canvas = AddCanvasParts(f.scene().CreateObject("PlayerCanvas"), std::make_shared<Material>());
    PaintDecal& decal = f.scene().CreateObject("Brush").AddComponent<PaintDecal>();
    decal.hardness = 3.0f;
    decal.opacity = -1.0f;
    // Two calls with the same bad values must log one warning between them, with both fields
    // gathered in its text. Otherwise a held brush would fill the log on each frame.
    canvas.Paint(decal, {0.5f, 0.5f});
    canvas.Paint(decal, {0.5f, 0.5f});

    EXPECT_EQ(f.log().Count(LogLevel::Warning), 1);
    EXPECT_EQ(f.log().Count(LogLevel::Warning,
                            "PaintDecal on 'Brush': out of range: hardness 3 (0 to 1), opacity -1 (0 to 1); clamped"),
              1);
    EXPECT_EQ(canvas.texture()->GetPixel(256, 256), Color32::White());  // opacity 0 paints nothing
}

TEST(PaintableTexture, PaintingBeforeAttachDoesNothing) {
    // This object stands outside a scene, so its component never attaches and has no texture.
    GameObject tmpl("Canvas");
    PaintableTexture& canvas = tmpl.AddComponent<PaintableTexture>();
    PaintDecal& decal = tmpl.AddComponent<PaintDecal>();
    PaintStroke stroke;
    EXPECT_TRUE(canvas.Paint(decal, {0.5f, 0.5f}).empty());
    EXPECT_TRUE(canvas.StrokeTo(stroke, decal, {0.5f, 0.5f}).empty());
    // Without a texture the checksum is 0, not that of a blank canvas.
    EXPECT_EQ(canvas.Checksum(), 0u);
}

}  // namespace
}  // namespace pd
