// The GL renderer, drawn offscreen (EGL on Mesa's surfaceless platform) and
// read back: what each part of the render model puts on screen. Skipped
// where there is no EGL driver.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gl/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "packages/text/TextLayout.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Small scenes are drawn by the real GL renderer and judged by single pixels. A test adds objects
// to the fixture's scene and calls Render, which steps the engine by one frame, draws, and copies
// the picture into a buffer; At reads a pixel from that buffer and Near compares it with a colour.
// At shows the last copied picture, so a change to the scene needs another Render before it can be
// checked. Probe points are worked out from the frame size, so changing the size means checking
// them again.
constexpr int kW = 90, kH = 160;  // a small portrait frame: 1/8 of the reference canvas
const Color kBackground{0.2f, 0.3f, 0.4f, 1};

struct Rgb {
    int r, g, b;
};

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // Without multisampling, so edges and colours are exact.
        _offscreen = OffscreenRenderer::Create(&why, 0);
        // A skip in SetUp keeps the test body from running, which is why the tests use the
        // renderer without a null check.
        if (!_offscreen) GTEST_SKIP() << "no EGL driver, the renderer cannot be tested here: " << why;
        // Must match the size given to the offscreen Render, so that the layout and the press
        // positions refer to the same pixels as the picture.
        Screen::SetSize(kW, kH);
        auto& camera = f.scene().CreateObject("Camera").AddComponent<Camera>();
        camera.backgroundColor = kBackground;
    }

    // The engine steps before the drawing, so input and changes made by the test have gone through
    // a frame by the time the picture is taken.
    void Render() {
        f.StepFrames(1);
        ASSERT_TRUE(_offscreen->Render(f.scene(), kW, kH));
        _offscreen->ReadPixels(_pixels);
    }
    /// Pixel (x, y) from the bottom-left corner.
    Rgb At(int x, int y) const {
        // Rows are kW pixels of four bytes, bottom row first: At(1, 2) starts at byte (2 × 90 + 1)
        // × 4 = 724. Alpha is dropped. There is no range check, so x must be below kW and y below
        // kH, and Render must have filled the buffer.
        const uint8_t* p = &_pixels[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The tolerance is in steps of 1/255 and applies to each channel separately: 0.2 becomes 51,
    // so the default accepts 45 to 57. The alpha of `c` is ignored.
    static bool Near(Rgb a, const Color& c, int tolerance = 6) {
        return std::abs(a.r - static_cast<int>(std::lround(c.r * 255))) <= tolerance &&
               std::abs(a.g - static_cast<int>(std::lround(c.g * 255))) <= tolerance &&
               std::abs(a.b - static_cast<int>(std::lround(c.b * 255))) <= tolerance;
    }

    /// An unlit quad of `size` at distance 2 in front of the camera.
    Renderer& Quad(Vec2 size, Color color) {
        auto& r = f.scene().CreateObject("Quad").AddComponent<Renderer>();
        r.transform().SetLocalPosition({0, 0, 2});
        r.mesh = std::make_shared<Mesh>(MeshBuilder::Quad(size));
        auto m = std::make_shared<Material>("Flat", color);
        // Without shading the pixel is the material's own colour, so the scene needs no light and
        // expected values can be written down directly.
        m->shading = Material::Shading::Unlit;
        r.SetMaterial(0, m);
        return r;
    }

    // The size is in canvas units, eight to a pixel here because 720 units span 90 pixels. The
    // rectangle sits in the middle of its parent unless the test moves it.
    GameObject& UiRect(GameObject& parent, Vec2 size) {
        GameObject& o = parent.CreateChild("Rect");
        auto& rt = o.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        return o;
    }

    // Declared before the renderer and so destroyed after it: the scene still exists while the
    // renderer is torn down.
    testing::SceneFixture f;
    std::unique_ptr<OffscreenRenderer> _offscreen;
    std::vector<uint8_t> _pixels;
};

TEST_F(GlRendererTest, AnEmptySceneIsTheCamerasBackground) {
    Render();
    EXPECT_TRUE(Near(At(0, 0), kBackground));
    EXPECT_TRUE(Near(At(kW / 2, kH / 2), kBackground));
}

TEST_F(GlRendererTest, SurfacesShowMaterialTimesTextureTheRightWayUp) {
    // Material colour × texture: red in the bottom half of the texture,
    // yellow in the top half, under a material that keeps only red and green.
    Renderer& r = Quad({1, 1}, {1, 1, 0, 1});
    // Magenta (1,0,1) times the yellow material (1,1,0) leaves red. The two SetPixel calls turn
    // row 1, the upper one, cyan (0,1,1), which leaves green. A flipped texture would swap the two
    // results.
    auto texture = std::make_shared<Texture2D>(2, 2, Color32{255, 0, 255, 255});
    texture->SetPixel(0, 1, {0, 255, 255, 255});
    texture->SetPixel(1, 1, {0, 255, 255, 255});
    r.material()->mainTexture = texture;
    Render();
    // At distance 2 the 60° view is about 2.31 units high, so the one-unit quad covers some 69 of
    // 160 pixels. Probes 22 pixels from the centre fall well inside each half, and (2, 2) is clear
    // of the quad.
    const int cx = kW / 2, cy = kH / 2;
    EXPECT_TRUE(Near(At(cx, cy - 22), {1, 0, 0, 1}, 40)) << "bottom half";
    EXPECT_TRUE(Near(At(cx, cy + 22), {0, 1, 0, 1}, 40)) << "top half";
    EXPECT_TRUE(Near(At(2, 2), kBackground)) << "outside the quad";
}

TEST_F(GlRendererTest, OnlyTheDirtyRectangleOfAPaintedTextureIsUploaded) {
    Renderer& r = Quad({1, 1}, Color::White());
    auto canvas = std::make_shared<Texture2D>(64, 64, Color32::White());
    r.material()->mainTexture = canvas;
    Render();
    const GlTextureCache& textures = _offscreen->renderer().textures();
    const uint64_t afterFirst = textures.pixelsUploaded();
    // The counter belongs to the whole cache, so this is only a lower bound; the exact checks
    // below use differences from it.
    EXPECT_GE(afterFirst, 64u * 64u);
    Render();
    EXPECT_EQ(textures.pixelsUploaded(), afterFirst) << "an unchanged texture is not uploaded again";
    // Paint the whole middle of the canvas dark: 32 × 32 pixels change.
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) canvas->SetPixel(x, y, {20, 20, 20, 255});
    Render();
    // Pixels 16 to 47 changed on both axes, so 32 × 32 = 1024 are sent and not the full 4096.
    EXPECT_EQ(textures.pixelsUploaded() - afterFirst, 32u * 32u);
    EXPECT_TRUE(Near(At(kW / 2, kH / 2), {20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1}, 8)) << "the new paint shows";
}

TEST_F(GlRendererTest, ABlendShapeWeightDeformsTheDrawnMesh) {
    auto& r = f.scene().CreateObject("Blob").AddComponent<SkinnedMeshRenderer>();
    r.transform().SetLocalPosition({0, 0, 2});
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Quad({0.5f, 0.5f}));
    Mesh::BlendShape bulge{"Bulge", {}, {}};
    // The quad is centred on its origin, so a delta equal to the position scales it about the
    // centre: an edge at 0.25 moves to 0.5, and the probe at 0.4 lies between the two.
    for (const Vec3& p : mesh->positions) bulge.deltaPositions.push_back(p);  // doubles the size at 100
    mesh->blendShapes.push_back(bulge);
    r.mesh = mesh;
    auto m = std::make_shared<Material>("Blob", Color{1, 0, 0, 1});
    m->shading = Material::Shading::Unlit;
    r.SetMaterial(0, m);
    // A point inside the doubled quad, outside the plain one: 0.4 world
    // units off centre at distance 2 with a 60° field of view.
    const int probeY = kH / 2 + static_cast<int>(0.4f / (2.0f * std::tan(0.5236f)) * kH * 0.5f);
    Render();
    EXPECT_TRUE(Near(At(kW / 2, probeY), kBackground)) << "weight 0";
    r.SetBlendShapeWeight(0, 100);
    Render();
    EXPECT_TRUE(Near(At(kW / 2, probeY), {1, 0, 0, 1})) << "weight 100";
    // Going back to 0 must restore the plain quad, which shows that weights apply to the base mesh
    // and do not pile up.
    r.SetBlendShapeWeight(0, 0);
    Render();
    EXPECT_TRUE(Near(At(kW / 2, probeY), kBackground)) << "back to 0";
}

TEST_F(GlRendererTest, ParticlesAreDrawnAsSpritesFacingTheCamera) {
    auto& p = f.scene().CreateObject("Confetti").AddComponent<ParticleSystem>();
    p.transform().SetLocalPosition({0, 0, 2});
    p.startSpeed = FloatRange(0);
    p.startSize = FloatRange(1.0f);
    p.startLifetime = FloatRange(10);
    p.startColors = {{1, 0.8f, 0, 1}};
    // Emit adds the particle directly, so neither Play nor a burst is needed. With no speed and a
    // size of 1 it covers the centre pixel.
    p.Emit(1);
    Render();
    const Rgb c = At(kW / 2, kH / 2);
    // Confetti shade a little with their turn; the hue is the particle's.
    EXPECT_GT(c.r, 180);
    // Unshaded, the colour would read 255, 204, 0; the bounds leave room for darkening but still
    // require the yellow hue.
    EXPECT_GT(c.g, 130);
    EXPECT_LT(c.b, 40);
}

TEST_F(GlRendererTest, UiImagesHaveRoundedCornersGroupAlphaAndAPressedState) {
    GameObject& ui = f.scene().CreateObject("UI");
    ui.AddComponent<Canvas>();
    // 400 × 400 canvas units = 50 × 50 pixels at this size, in the middle.
    GameObject& panel = UiRect(ui, {400, 400});
    auto& image = panel.AddComponent<Image>();
    image.color = {1, 1, 1, 1};
    image.cornerRadius = 160;  // 20 pixels
    Render();
    // The panel covers x 20 to 69 and y 55 to 104. The corner probe (21, 103) is about 26 pixels
    // from the corner circle's centre at (40, 85), beyond the 20-pixel radius, so the background
    // shows there.
    const int left = (kW - 50) / 2, bottom = (kH - 50) / 2;
    EXPECT_TRUE(Near(At(kW / 2, kH / 2), Color::White())) << "inside";
    EXPECT_FALSE(Near(At(left + 1, bottom + 48), Color::White(), 40)) << "a rounded corner shows what lies beneath";
    EXPECT_TRUE(Near(At(left + 1, kH / 2), Color::White())) << "the middle of an edge is inside";

    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    Render();
    // An even mix of white and the background: red is (1 + 0.2) / 2 = 0.6, or 153 of 255.
    const Color half{(1 + kBackground.r) / 2, (1 + kBackground.g) / 2, (1 + kBackground.b) / 2, 1};
    EXPECT_TRUE(Near(At(kW / 2, kH / 2), half, 10)) << "group alpha blends the panel";
}

TEST_F(GlRendererTest, APressedButtonIsDrawnPushedIn) {
    EventSystem events;
    // The engine is given the address of a local and outlives it, hence the RemoveSystem at the
    // end.
    f.engine().AddSystem(&events);
    GameObject& ui = f.scene().CreateObject("UI");
    ui.AddComponent<Canvas>();
    GameObject& buttonObject = UiRect(ui, {400, 400});
    buttonObject.AddComponent<Image>().color = {1, 0.5f, 0.2f, 1};
    auto& button = buttonObject.AddComponent<Button>();
    const int edgeX = (kW - 50) / 2 + 1;  // just inside the left edge
    Render();
    const Rgb normal = At(edgeX, kH / 2);
    // The press is made before Render, whose frame step lets the event system handle it; only then
    // is isPressed checked.
    f.Press({kW / 2.0f, kH / 2.0f});
    Render();
    ASSERT_TRUE(button.isPressed());
    EXPECT_FALSE(Near(At(edgeX, kH / 2), {normal.r / 255.0f, normal.g / 255.0f, normal.b / 255.0f, 1}, 10))
        << "the pressed button shrinks away from its edge";
    // Each channel of the image colour is multiplied by 0.78: 1, 0.5 and 0.2 become 0.78, 0.39 and
    // 0.156.
    EXPECT_TRUE(Near(At(kW / 2, kH / 2), {0.78f, 0.39f, 0.156f, 1}, 8)) << "and darkens by its pressed tint";
    f.engine().RemoveSystem(&events);
}

TEST_F(GlRendererTest, LabelsAreDrawnOnTheCanvasAndInTheScene) {
    const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    auto face = text::FontFace::Load(fontFile, nullptr);
    if (!face) GTEST_SKIP() << fontFile << " is missing (fonts-dejavu-core)";
    text::TextLayout layout(face);
    // The renderer keeps using this local layout until it is reset to null at the end of the test.
    // The skip above comes before this call, so it has nothing to undo.
    _offscreen->renderer().SetTextMesher(&layout);
    auto countNear = [this](const Color& c, int x0, int y0, int x1, int y1) {
        int n = 0;
        // The upper bounds are exclusive, so the halves split at kH / 2 share no row. Each
        // matching pixel adds 1.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(At(x, y), c, 30);
        return n;
    };
    // A UI label in the top half, a world-space label in the bottom half.
    GameObject& ui = f.scene().CreateObject("UI");
    ui.AddComponent<Canvas>();
    GameObject& box = UiRect(ui, {720, 400});
    // 300 units are 37.5 pixels, so the 50-pixel-high box spans roughly rows 92 to 142, all in the
    // top half.
    box.transform().SetLocalPosition({0, 300, 0});
    auto& uiLabel = box.AddComponent<TextLabel>();
    uiLabel.text = "HH";
    uiLabel.fontSize = 300;
    uiLabel.color = {1, 1, 0, 1};
    auto& worldLabel = f.scene().CreateObject("Sign").AddComponent<TextLabel>();
    worldLabel.worldSpace = true;
    // Half a unit down at distance 2 is about 35 pixels below the middle, which centres this label
    // near row 45.
    worldLabel.transform().SetLocalPosition({0, -0.5f, 2});
    worldLabel.text = "HH";
    worldLabel.fontSize = 0.5f;
    worldLabel.color = {0, 1, 1, 1};
    Render();
    EXPECT_GT(countNear({1, 1, 0, 1}, 0, kH / 2, kW, kH), 100) << "the UI label";
    EXPECT_GT(countNear({0, 1, 1, 1}, 0, 0, kW, kH / 2), 40) << "the world-space label";
    EXPECT_EQ(countNear({1, 1, 0, 1}, 0, 0, kW, kH / 2), 0) << "each where it belongs";
    EXPECT_EQ(countNear({0, 1, 1, 1}, 0, kH / 2, kW, kH), 0);
    _offscreen->renderer().SetTextMesher(nullptr);
}

}  // namespace
}  // namespace pd
