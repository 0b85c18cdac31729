// Screenshots of real headless runs of the game, checked as a person would
// look at them: the start button shows its colour and label, the painted
// strokes show on the canvas where the canvas texture has them, a frame is
// never blank. And a run that asks for no screenshot creates no GL context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/paintduel/CommandLine.h"
#include "apps/paintduel/HeadlessRunner.h"
#include "apps/paintduel/OffscreenScreenshots.h"
#include "engine/app/SceneManager.h"
#include "engine/gl/EglOffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "tests/support/TempDir.h"

namespace pd {
namespace {

// Plays the game headless from a script and compares the saved pictures with what the live scene
// says they should show. A hook saves each requested screenshot and then calls the test's inspect
// function, while the scene still stands as it was drawn. There the test looks up active objects
// by name and copies plain values out: the button's rectangle and colour, and points on the screen
// with the paint expected at them. After the run the PNG files are loaded and their pixels are
// held against those values.
GameObject* FindObject(GameObject& o, const std::string& name) {
    if (o.name() == name && o.activeInHierarchy()) return &o;
    for (const auto& c : o.children())
        if (GameObject* found = FindObject(*c, name)) return found;
    return nullptr;
}
// Tries the roots in order, each depth first, and returns the first active match or null. There
// must be an active scene, as it is used without a check.
GameObject* FindObject(const std::string& name) {
    for (const auto& root : SceneManager::activeScene()->roots())
        if (GameObject* found = FindObject(*root, name)) return found;
    return nullptr;
}

struct Rgb {
    int r, g, b;
    // The sum of the three channel differences, from 0 for equal colours to 765 between black and
    // white. The limits in the tests below are on this scale.
    int Distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};
Rgb Of(Color32 c) { return {c.r, c.g, c.b}; }
// Goes through Color32, so that colours held as floats are compared on the same 0 to 255 scale as
// pixels.
Rgb Of(const Color& c) { return Of(Color32::FromColor(c)); }

// Counts coarse colours on every third pixel in both directions. A frame of a single colour gives
// 1, however large it is.
int DistinctColours(const Texture& t) {
    std::set<int> seen;
    for (int y = 0; y < t.height(); y += 3)
        for (int x = 0; x < t.width(); x += 3) {
            const Color32 c = t.GetPixel(x, y);
            // Keeps the top four bits of each channel, so that close shades mostly count as one.
            // For example (200, 100, 50) becomes 12, 6 and 3, packed as 0xC63.
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return static_cast<int>(seen.size());
}

/// Where a texel of a mesh's texture appears on screen: the uv is found in
/// the mesh's triangles, its position interpolated and projected.
std::optional<Vec2> ScreenPointOfUv(const Mesh& mesh, const Mat4& model, const Camera& camera, Vec2 uv) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        const Vec2 a = mesh.uvs[i0], b = mesh.uvs[i1], c = mesh.uvs[i2];
        // Twice the signed area of the triangle in uv space. It is the divisor below, so a
        // triangle with practically no uv area is skipped.
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::fabs(d) < 1e-12f) continue;
        // Barycentric weights: each is 1 at its own corner and the three add up to 1. With a (0,
        // 0), b (1, 0), c (0, 1) and uv (0.25, 0.25), d is 1 and the weights are 0.5, 0.25 and
        // 0.25.
        const float wa = ((b.y - c.y) * (uv.x - c.x) + (c.x - b.x) * (uv.y - c.y)) / d;
        const float wb = ((c.y - a.y) * (uv.x - c.x) + (a.x - c.x) * (uv.y - c.y)) / d;
        const float wc = 1 - wa - wb;
        // A negative weight means the uv is outside. The small tolerance keeps a point on a shared
        // edge from being rejected by both triangles through rounding.
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
        // The weights found in uv space apply to the corner positions as well. The result is in
        // the mesh's local space, hence the model matrix before the camera.
        const Vec3 local = mesh.positions[i0] * wa + mesh.positions[i1] * wb + mesh.positions[i2] * wc;
        const Vec3 s = camera.WorldToScreenPoint(model.MultiplyPoint(local));
        return Vec2{s.x, s.y};
    }
    // No triangle covers this uv, so the texel has no place on screen.
    return std::nullopt;
}

/// The screen rectangle that a renderer's mesh bounds cover.
Rect ScreenBounds(const Renderer& r) {
    const Mat4 model = r.transform().localToWorldMatrix();
    const Mesh& m = *r.mesh;
    // Starts inside out, so that the first corner sets both ends.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The bits of i choose a corner of the box: 5, binary 101, takes the largest x, the smallest y
    // and the largest z. All eight are projected, because after rotation and perspective any of
    // them can be the outermost.
    for (int i = 0; i < 8; ++i) {
        const Vec3 s = Camera::main()->WorldToScreenPoint(
            model.MultiplyPoint({(i & 1) ? m.boundsMax.x : m.boundsMin.x, (i & 2) ? m.boundsMax.y : m.boundsMin.y,
                                 (i & 4) ? m.boundsMax.z : m.boundsMin.z}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    // Widened by 4 on every side, so that points close to the edge count as covered too.
    return Rect::FromCorners(lo - Vec2{4, 4}, hi + Vec2{4, 4});
}

/// Runs the game headless with `script`, the offscreen screenshots as the
/// hook, and `inspect` called right after each screenshot with its path.
int RunGame(const testing::TempDir& dir, const std::string& script,
            const std::function<void(const std::string&)>& inspect = {}) {
    // A fixed seed and a preferences file in the test's own folder keep earlier runs from
    // influencing this one.
    const auto parsed = CommandLine::Parse(
        {"--headless", "--seed", "7", "--prefs", dir.File("prefs.json"), "--script", dir.Write("script.txt", script)});
    EXPECT_EQ(parsed.action, CommandLine::Result::Action::Run) << parsed.error;
    HeadlessRunner runner(parsed.options);
    OffscreenScreenshots screenshots(parsed.options.contentDir);
    // The hook holds references to screenshots and inspect, and both outlive the Run call below.
    runner.SetScreenshotHook([&](const std::string& path) {
        const bool ok = screenshots.Save(path);
        // After a failed save inspect is not called, and the runner gets the failure as the hook's
        // result.
        if (ok && inspect) inspect(path);
        return ok;
    });
    return runner.Run();
}

TEST(OffscreenScreenshotsTest, ARunWithoutScreenshotsCreatesNoGlContext) {
    testing::TempDir dir;
    // The counter covers the whole process, so other tests may have raised it already; only the
    // difference counts.
    const int before = EglOffscreenContext::contextsCreated();
    EXPECT_EQ(RunGame(dir, "frames 30\nclick StartGameButton\nframes 30\n"), 0);
    EXPECT_EQ(EglOffscreenContext::contextsCreated(), before) << "the renderer was started without a screenshot";
}

TEST(OffscreenScreenshotsTest, TheMenuAndAPaintedCanvasLookRight) {
    {
        // Tries out a context first and skips the test where none can be made. This happens before
        // contextsBefore is read, so the trial is not counted as one of the run's.
        std::string why;
        if (!EglOffscreenContext::Create(&why)) GTEST_SKIP() << "no EGL driver, no screenshots here: " << why;
    }
    testing::TempDir dir;
    // The inspect function fills these during the run, and the checks after it read them.
    Rect startButton;
    Rgb buttonColour{};
    struct Probe {
        Vec2 screen;
        Rgb paint;
    };
    std::vector<Probe> probes;
    const int contextsBefore = EglOffscreenContext::contextsCreated();
    // The second drag starts at 520, 700, where the first one ended, so the two strokes meet.
    const int code = RunGame(dir,
                             "frames 40\n"
                             "screenshot " +
                                 dir.File("menu.png") +
                                 "\n"
                                 "click StartGameButton\n"
                                 "frames 60\n"
                                 "drag 200 500 520 700 3\n"
                                 "drag 520 700 250 800 2\n"
                                 "frames 5\n"
                                 "screenshot " +
                                 dir.File("paint.png") + "\n",
                             [&](const std::string& path) {
                                 // The one function serves both screenshots and tells them apart
                                 // by path.
                                 if (path == dir.File("menu.png")) {
                                     GameObject* button = FindObject("StartGameButton");
                                     // A failed ASSERT leaves just this function, and the run goes
                                     // on. The rectangle then stays empty, which the check for an
                                     // empty startButton catches afterwards.
                                     ASSERT_NE(button, nullptr);
                                     startButton = button->GetComponent<RectTransform>()->GetWorldRect();
                                     buttonColour = Of(button->GetComponent<Image>()->color);
                                     return;
                                 }
                                 // Texels well inside the strokes, and where they land on screen.
                                 GameObject* canvas = FindObject("PlayerCanvas");
                                 ASSERT_NE(canvas, nullptr);
                                 const auto* paint = canvas->GetComponent<PaintableTexture>();
                                 const auto* renderer = canvas->GetComponent<Renderer>();
                                 ASSERT_TRUE(paint && renderer && Camera::main());
                                 const Texture& t = *paint->texture();
                                 // The brush hovers in front of the canvas: what it covers is not checked.
                                 std::vector<Rect> brush;
                                 // One rectangle for each renderer of the tool, its children
                                 // included. PaintingTool has to be active here, since the search
                                 // result is used directly.
                                 std::vector<Renderer*> parts;
                                 FindObject("PaintingTool")->GetComponentsInChildren<Renderer>(parts);
                                 for (const Renderer* part : parts) brush.push_back(ScreenBounds(*part));
                                 const Mat4 model = canvas->transform().localToWorldMatrix();
                                 // The margin of 4 keeps the neighbourhood read below inside the
                                 // texture, and with a step of 9 the 9 by 9 blocks touch without
                                 // overlapping.
                                 for (int y = 4; y < t.height() - 4; y += 9)
                                     for (int x = 4; x < t.width() - 4; x += 9) {
                                         const Rgb c = Of(t.GetPixel(x, y));
                                         if (c.Distance({255, 255, 255}) < 120) continue;  // blank canvas
                                         bool solid = true;
                                         // A texel counts as solid if its whole block is within 12
                                         // of its colour. This leaves out stroke edges, where a
                                         // small error in the projected position would hit another
                                         // colour. The loops stop at the first texel that differs.
                                         for (int dy = -4; dy <= 4 && solid; ++dy)
                                             for (int dx = -4; dx <= 4 && solid; ++dx)
                                                 solid = Of(t.GetPixel(x + dx, y + dy)).Distance(c) < 12;
                                         if (!solid) continue;
                                         // The half moves from the texel's corner to its centre.
                                         const Vec2 uv{(x + 0.5f) / t.width(), (y + 0.5f) / t.height()};
                                         auto s = ScreenPointOfUv(*renderer->mesh, model, *Camera::main(), uv);
                                         // The test of s comes first, because a texel outside the
                                         // mesh has no point to look at.
                                         const bool underBrush =
                                             s && std::any_of(brush.begin(), brush.end(),
                                                              [&](const Rect& r) { return r.Contains(*s); });
                                         if (s && !underBrush) probes.push_back({*s, c});
                                     }
                             });
    // Without a clean exit the pictures may be absent, so the test ends here rather than at
    // loading them.
    ASSERT_EQ(code, 0);
    // Two screenshots were taken, so the second must have used the context of the first.
    EXPECT_EQ(EglOffscreenContext::contextsCreated(), contextsBefore + 1) << "one context for the whole run";

    std::string error;
    auto menu = Texture2D::LoadFromFile(dir.File("menu.png"), &error);
    auto painted = Texture2D::LoadFromFile(dir.File("paint.png"), &error);
    ASSERT_TRUE(menu && painted) << error;
    ASSERT_EQ(menu->width(), 720);
    ASSERT_EQ(menu->height(), 1280);
    EXPECT_GT(DistinctColours(*menu), 40) << "the menu frame is not blank";
    EXPECT_GT(DistinctColours(*painted), 40) << "the painting frame is not blank";

    // The start button: its colour fills it, its light label shows inside,
    // and the strip just above it is something else (the scene).
    ASSERT_FALSE(startButton.empty());
    int inColour = 0, light = 0, total = 0, aboveInColour = 0, aboveTotal = 0;
    // Stays 6 pixels inside the button on all sides, to keep its border out of the counts.
    for (int y = static_cast<int>(startButton.yMin()) + 6; y < static_cast<int>(startButton.yMax()) - 6; ++y)
        for (int x = static_cast<int>(startButton.xMin()) + 6; x < static_cast<int>(startButton.xMax()) - 6; ++x) {
            const Rgb c = Of(menu->GetPixel(x, y));
            ++total;
            // The comparison adds 1 or 0, so the sum is the number of matching pixels.
            inColour += c.Distance(buttonColour) < 40;
            light += c.r > 225 && c.g > 225 && c.b > 225;
        }
    // The image's y grows upwards, as the rectangle's does, so yMax is the top edge. The strip is
    // 20 rows high and starts 40 above it.
    for (int y = static_cast<int>(startButton.yMax()) + 40; y < static_cast<int>(startButton.yMax()) + 60; ++y)
        for (int x = static_cast<int>(startButton.xMin()); x < static_cast<int>(startButton.xMax()); ++x) {
            ++aboveTotal;
            aboveInColour += Of(menu->GetPixel(x, y)).Distance(buttonColour) < 40;
        }
    // With 10000 pixels inside, more than 6000 must have the button's colour and between 200 and
    // 5000 must be light. The upper limit rejects a button that is mostly white instead of
    // labelled.
    EXPECT_GT(inColour, total * 6 / 10) << "the button's colour";
    EXPECT_GT(light, total / 50) << "the button's label";
    EXPECT_LT(light, total / 2);
    EXPECT_LT(aboveInColour, aboveTotal / 10) << "the scene above the button";

    // Every probe of the strokes shows the stroke's colour on screen.
    ASSERT_GE(probes.size(), 8u) << "the drags painted too little to check";
    // The minimum of 8 above matters: with no probes at all, the share checked at the end would be
    // 0 of 0 and pass.
    int matching = 0;
    for (const Probe& p : probes) {
        // Projected points fall between pixels, so the nearest one is read.
        const int x = static_cast<int>(std::lround(p.screen.x)), y = static_cast<int>(std::lround(p.screen.y));
        // The limit is wider than the 12 used within the texture, as this colour has been through
        // rendering.
        matching += Of(painted->GetPixel(x, y)).Distance(p.paint) < 45;
    }
    // Whole-number division rounds the requirement down: of 8 probes, 7 are enough.
    EXPECT_GE(matching, static_cast<int>(probes.size()) * 9 / 10)
        << matching << " of " << probes.size() << " painted texels show on screen in their colour";
}

}  // namespace
}  // namespace pd
