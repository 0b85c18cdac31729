// The studio's props. Sections: helpers, stand, curtain, easel, palette,
// tube, blob, brush, floor, wall, table.

#include "game/scenes/art/StudioModels.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtShapes.h"

namespace pd {

namespace {

// ---- helpers ---------------------------------------------------------------

constexpr Color kWhite{1, 1, 1};
constexpr Color kCream{0.96f, 0.92f, 0.86f};
constexpr Color kGold{0.93f, 0.74f, 0.35f};
constexpr Color kWood{0.72f, 0.50f, 0.30f};
constexpr Color kDarkWood{0.55f, 0.36f, 0.20f};
constexpr Color kMetal{0.80f, 0.80f, 0.84f};
constexpr Color kCurtainRidge{0.86f, 0.14f, 0.17f};
constexpr Color kCurtainValley{0.60f, 0.06f, 0.10f};

Mesh Part(Mesh m, Color c, Vec3 t, Vec3 euler = {}, Vec3 s = Vec3::One()) {
    return ArtShapes::Part(std::move(m), c, t, euler, s);
}

// A square beam of `thickness` from `from` to `to`.
Mesh Beam(Vec3 from, Vec3 to, float thickness, Color c) {
    const Vec3 d = to - from;
    return Part(MeshBuilder::Box({thickness, d.Length(), thickness}), c, (from + to) * 0.5f, ArtShapes::EulerFromUp(d));
}

Mesh Named(Mesh m, const char* name) {
    m.SetName(name);
    return m;
}

}  // namespace

// ---- stand -----------------------------------------------------------------

Mesh BuildStandModel() {
    constexpr float h = kStandTopHeight;
    const Vec3 faceFront{0, 22.5f, 0};  // an octagon side, not a corner, towards the camera
    Mesh stand = MeshBuilder::Merge({
        Part(ArtShapes::Lathe({{0, 0}, {0.32f, 0}, {0.32f, 0.05f}, {0.27f, 0.075f}, {0, 0.075f}}, 8), kGold, {},
             faceFront),
        Part(ArtShapes::Lathe({{0, 0.07f}, {0.24f, 0.07f}, {0.24f, h - 0.07f}, {0, h - 0.07f}}, 8), kCream, {},
             faceFront),
        Part(ArtShapes::Lathe({{0, h - 0.075f}, {0.27f, h - 0.075f}, {0.32f, h - 0.05f}, {0.32f, h}, {0, h}}, 8), kGold,
             {}, faceFront),
    });
    return Named(std::move(stand), "Stand");
}

// ---- curtain ---------------------------------------------------------------

namespace {

// One half as a pleated slab from x = 0 to `width`: a zig-zag front whose
// folds deepen towards the hem, a back `thickness` behind it, and closed
// edges. Ridges (towards the camera) are lighter than the valleys.
Mesh PleatedPanel(float width, float height, int folds, float foldTop, float foldBottom, float thickness) {
    const int cols = 2 * folds + 1, rows = 5;
    Mesh m;
    auto at = [&](int i, int j, bool back) {
        const float y = height * static_cast<float>(j) / (rows - 1);
        const float depth = foldBottom + (foldTop - foldBottom) * (y / height);
        const float z = (i % 2 == 0 ? -depth : depth) + (back ? thickness : 0.0f);
        return Vec3{width * static_cast<float>(i) / (cols - 1), y, z};
    };
    auto index = [&](int i, int j, bool back) {
        return static_cast<uint32_t>((back ? rows * cols : 0) + j * cols + i);
    };
    for (int back = 0; back < 2; ++back)
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                m.positions.push_back(at(i, j, back != 0));
                m.colors.push_back(i % 2 == 0 ? kCurtainRidge : kCurtainValley);
            }
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vec3 facing) {
        // Two triangles of the quad a-b-c-d, each turned to face `facing`.
        for (auto tri : {std::array<uint32_t, 3>{a, b, c}, std::array<uint32_t, 3>{a, c, d}}) {
            const Vec3 n =
                Vec3::Cross(m.positions[tri[1]] - m.positions[tri[0]], m.positions[tri[2]] - m.positions[tri[0]]);
            if (Vec3::Dot(n, facing) < 0) std::swap(tri[1], tri[2]);
            m.indices.insert(m.indices.end(), tri.begin(), tri.end());
        }
    };
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < cols; ++i) {
            quad(index(i, j, false), index(i + 1, j, false), index(i + 1, j + 1, false), index(i, j + 1, false),
                 {0, 0, -1});
            quad(index(i, j, true), index(i + 1, j, true), index(i + 1, j + 1, true), index(i, j + 1, true), {0, 0, 1});
        }
    for (int j = 0; j + 1 < rows; ++j) {
        quad(index(0, j, false), index(0, j + 1, false), index(0, j + 1, true), index(0, j, true), {-1, 0, 0});
        const int e = cols - 1;
        quad(index(e, j, false), index(e, j + 1, false), index(e, j + 1, true), index(e, j, true), {1, 0, 0});
    }
    for (int i = 0; i + 1 < cols; ++i) {
        quad(index(i, 0, false), index(i + 1, 0, false), index(i + 1, 0, true), index(i, 0, true), {0, -1, 0});
        const int t = rows - 1;
        quad(index(i, t, false), index(i + 1, t, false), index(i + 1, t, true), index(i, t, true), {0, 1, 0});
    }
    m.RecalculateNormals(Mesh::NormalMode::Flat);
    m.RecalculateBounds();
    return m;
}

}  // namespace

CurtainModels BuildCurtainModels() {
    CurtainModels c;
    c.left = Named(PleatedPanel(0.6f, 1.0f, 5, 0.018f, 0.035f, 0.012f), "CurtainLeft");
    c.right = c.left;
    MeshBuilder::Transform(c.right, Mat4::TRS({}, Quat::Identity(), {-1, 1, 1}));  // mirrored, winding kept
    c.right.SetName("CurtainRight");
    Mesh valance = PleatedPanel(1.4f, 0.16f, 12, 0.012f, 0.012f, 0.012f);
    MeshBuilder::Transform(valance, Vec3{-0.7f, 0, -0.03f});
    Mesh trim = Part(MeshBuilder::Box({1.42f, 0.025f, 0.05f}), kGold, {0, 0.0125f, -0.03f});
    c.valance = Named(MeshBuilder::Merge({std::move(valance), std::move(trim)}), "CurtainValance");
    return c;
}

// ---- easel -----------------------------------------------------------------

EaselModel BuildEaselModel() {
    constexpr float kLedgeY = 0.55f, kLegTop = 1.32f, kLeg = 0.035f;
    EaselModel e;
    e.canvasSize = {0.55f, 0.55f};
    // The board is 0.027 deep behind the quad; keep it clear of the legs (z ≥ −0.0175).
    e.canvasCentre = {0, kLedgeY + 0.0175f + e.canvasSize.y * 0.5f, -0.05f};
    const float canvasTop = e.canvasCentre.y + e.canvasSize.y * 0.5f;
    e.frame = Named(MeshBuilder::Merge({
                        Beam({-0.34f, 0, 0}, {-0.09f, kLegTop, 0}, kLeg, kWood),
                        Beam({0.34f, 0, 0}, {0.09f, kLegTop, 0}, kLeg, kWood),
                        Beam({0, 0, 0.5f}, {0, kLegTop - 0.06f, 0.03f}, kLeg, kWood),
                        // The ledge with a lip, the top bar and the clamp over the canvas.
                        Part(MeshBuilder::Box({0.74f, 0.035f, 0.11f}), kDarkWood, {0, kLedgeY, -0.04f}),
                        Part(MeshBuilder::Box({0.74f, 0.03f, 0.015f}), kDarkWood, {0, kLedgeY + 0.03f, -0.088f}),
                        Part(MeshBuilder::Box({0.34f, 0.035f, kLeg}), kWood, {0, 1.18f, 0}),
                        Part(MeshBuilder::Box({0.07f, 0.05f, 0.06f}), kDarkWood, {0, canvasTop + 0.02f, -0.03f}),
                    }),
                    "Easel");
    // The slanted legs' lower corners dip a little below their feet: lift all onto the floor.
    const float lift = -e.frame.boundsMin.y;
    MeshBuilder::Transform(e.frame, Vec3{0, lift, 0});
    e.canvasCentre.y += lift;
    e.canvas = Named(MeshBuilder::Quad(e.canvasSize), "Canvas");
    MeshBuilder::Colorize(e.canvas, kWhite);
    e.canvasBoard =
        Named(Part(MeshBuilder::Box({e.canvasSize.x + 0.02f, e.canvasSize.y + 0.02f, 0.027f}), kCream, {0, 0, 0.0155f}),
              "CanvasBoard");
    return e;
}

// ---- palette ---------------------------------------------------------------

PaletteModel BuildPaletteModel(int blobCount) {
    assert(blobCount >= 1 && "pd::BuildPaletteModel(): needs at least one blob spot");
    blobCount = std::max(blobCount, 1);
    constexpr float kA = 0.27f, kB = 0.19f, kThickness = 0.015f;
    constexpr float kNotch = 250.0f;  // degrees, in the board's plane: towards the camera, a little left
    // The outline is drawn in the XY plane (y becomes depth once the board lies down).
    auto ellipse = [&](float deg, float scale) {
        const float a = deg * Mathf::Deg2Rad;
        return Vec2{kA * scale * std::cos(a), kB * scale * std::sin(a)};
    };
    std::vector<Vec2> outline;
    constexpr int kPoints = 32;
    for (int i = 0; i < kPoints; ++i) {
        const float deg = 360.0f * static_cast<float>(i) / kPoints;
        float off = std::fmod(deg - kNotch + 540.0f, 360.0f) - 180.0f;  // signed distance to the notch
        off /= 28.0f;
        outline.push_back(ellipse(deg, 1.0f - 0.38f * std::exp(-off * off)));
    }
    // A quarter turn about x lays it down: the outline's y becomes z.
    Mesh board = Part(ArtShapes::Extrude(outline, kThickness), kWood, {0, kThickness * 0.5f, 0}, {90, 0, 0});
    const Vec2 hole = ellipse(kNotch + 12.0f, 0.5f);
    Mesh thumbHole = Part(MeshBuilder::Cylinder(0.03f, 0.002f, 10), kDarkWood, {hole.x, kThickness + 0.001f, hole.y});
    PaletteModel p;
    p.board = Named(MeshBuilder::Merge({std::move(board), std::move(thumbHole)}), "Palette");

    // The spots share out the rim arc from 205° round the back to −25° (left
    // to right for the camera) evenly by length, so they are evenly apart.
    constexpr float kFrom = 205.0f, kTo = -25.0f, kRim = 0.72f;
    std::vector<float> length{0};
    for (int d = 1; d <= static_cast<int>(kFrom - kTo); ++d)
        length.push_back(
            length.back() +
            (ellipse(kFrom - static_cast<float>(d), kRim) - ellipse(kFrom - static_cast<float>(d - 1), kRim)).Length());
    for (int i = 0; i < blobCount; ++i) {
        const float target = blobCount == 1 ? length.back() * 0.5f
                                            : length.back() * static_cast<float>(i) / static_cast<float>(blobCount - 1);
        const auto at = std::lower_bound(length.begin(), length.end(), target) - length.begin();
        const Vec2 spot = ellipse(kFrom - static_cast<float>(at), kRim);
        p.blobSpots.push_back({spot.x, kThickness, spot.y});
    }
    return p;
}

// ---- tube ------------------------------------------------------------------

Mesh BuildPaintTubeModel() {
    constexpr Color kCap{0.30f, 0.30f, 0.36f};
    Mesh body = MeshBuilder::Merge({
        Part(MeshBuilder::Cylinder(0.018f, 0.03f, 8), kCap, {0, 0.015f, 0}),
        Part(ArtShapes::Lathe(
                 {{0, 0.03f}, {0.014f, 0.03f}, {0.035f, 0.05f}, {0.035f, 0.16f}, {0.02f, 0.175f}, {0, 0.178f}}, 10),
             kMetal, {}),
        // The crimped end: a flat fold across the top.
        Part(ArtShapes::Extrude({{-0.036f, 0.15f}, {0.036f, 0.15f}, {0.04f, 0.2f}, {-0.04f, 0.2f}}, 0.012f), kMetal,
             {}),
    });
    // The label band, the paint's colour; a ring just outside the body.
    Mesh label =
        Part(ArtShapes::Lathe(
                 {{0.034f, 0.065f}, {0.0365f, 0.065f}, {0.0365f, 0.145f}, {0.034f, 0.145f}, {0.034f, 0.065f}}, 10),
             kWhite, {});
    MeshBuilder::Merge(body, label, true);
    return Named(std::move(body), "PaintTube");
}

// ---- blob ------------------------------------------------------------------

Mesh BuildPaintBlobModel() {
    const std::vector<Vec2> profile{{0, 0},           {0.045f, 0},     {0.058f, 0.01f},  {0.06f, 0.022f},
                                    {0.054f, 0.036f}, {0.04f, 0.047f}, {0.022f, 0.055f}, {0.01f, 0.06f},
                                    {0.004f, 0.067f}, {0, 0.07f}};
    constexpr float kWider = 1.35f, kLower = 0.7f;
    Mesh blob = ArtShapes::Lathe(profile, 16, ArtShapes::Shade::Smooth);
    MeshBuilder::Colorize(blob, kWhite);
    // The bulge: wider and lower, pressed onto the ground it stands on. The
    // same lathe of the scaled profile has the same vertices in the same order.
    std::vector<Vec2> bulgedProfile = profile;
    for (Vec2& p : bulgedProfile) p = {p.x * kWider, p.y * kLower};
    const Mesh bulged = ArtShapes::Lathe(bulgedProfile, 16, ArtShapes::Shade::Smooth);
    Mesh::BlendShape bulge{"Bulge", {}, {}};
    for (std::size_t i = 0; i < blob.positions.size(); ++i) {
        bulge.deltaPositions.push_back(bulged.positions[i] - blob.positions[i]);
        bulge.deltaNormals.push_back(bulged.normals[i] - blob.normals[i]);
    }
    blob.blendShapes.push_back(std::move(bulge));
    blob.RecalculateBounds();
    return Named(std::move(blob), "PaintBlob");
}

// ---- brush -----------------------------------------------------------------

BrushModel BuildBrushModel() {
    constexpr Color kLacquer{0.80f, 0.22f, 0.18f};
    BrushModel b;
    b.tipSegmentLength = 0.03f;
    const float l = b.tipSegmentLength;
    b.handle = Named(
        Part(ArtShapes::Lathe(
                 {{0, 0.04f}, {0.011f, 0.04f}, {0.0145f, 0.12f}, {0.012f, 0.34f}, {0.008f, 0.41f}, {0, 0.42f}}, 8),
             kLacquer, {}),
        "BrushHandle");
    b.ferrule = Named(
        Part(ArtShapes::Lathe({{0, 0}, {0.0125f, 0}, {0.0138f, 0.02f}, {0.0138f, 0.05f}, {0, 0.05f}}, 8), kMetal, {}),
        "BrushFerrule");
    // Each segment hangs from its pivot; the radii taper segment to segment.
    const float radii[4] = {0.0125f, 0.0115f, 0.0085f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> profile;
        if (i < 2)
            profile = {{0, -l}, {radii[i + 1], -l}, {radii[i], 0}, {0, 0}};
        else
            profile = {{0, -l * 1.25f}, {0.0055f, -l * 0.8f}, {radii[i], 0}, {0, 0}};
        b.tipSegments[static_cast<std::size_t>(i)] = Part(ArtShapes::Lathe(profile, 8), kWhite, {});
    }
    b.tipSegments[0].SetName("BrushTip0");
    b.tipSegments[1].SetName("BrushTip1");
    b.tipSegments[2].SetName("BrushTip2");
    return b;
}

// ---- floor -----------------------------------------------------------------

Mesh BuildPlinthModel() {
    Mesh plinth = MeshBuilder::Box({0.8f, 0.95f, 0.8f});
    MeshBuilder::Colorize(plinth, {0.72f, 0.58f, 0.46f, 1});
    return plinth;
}

Mesh BuildFloorModel() {
    constexpr float kSize = 6.0f, kPlank = 0.5f;
    constexpr Color kTones[3] = {{0.86f, 0.68f, 0.48f}, {0.82f, 0.63f, 0.44f}, {0.88f, 0.71f, 0.50f}};
    std::vector<Mesh> parts{Part(MeshBuilder::Box({kSize, 0.03f, kSize}), kDarkWood, {0, -0.035f, 0})};
    const int planks = static_cast<int>(kSize / kPlank);
    for (int i = 0; i < planks; ++i) {
        const float x = -kSize * 0.5f + kPlank * (static_cast<float>(i) + 0.5f);
        parts.push_back(Part(MeshBuilder::Box({kPlank - 0.012f, 0.04f, kSize}), kTones[i % 3], {x, -0.02f, 0}));
    }
    return Named(MeshBuilder::Merge(parts), "Floor");
}

// ---- wall ------------------------------------------------------------------

Mesh BuildBackWallModel() {
    constexpr Color kPaint{0.98f, 0.86f, 0.74f}, kPanel{0.93f, 0.74f, 0.62f}, kTrim{0.99f, 0.97f, 0.93f};
    constexpr Color kPictureA{0.55f, 0.78f, 0.92f}, kPictureB{0.72f, 0.86f, 0.56f};
    std::vector<Mesh> parts{
        Part(MeshBuilder::Box({6, 3, 0.1f}), kPaint, {0, 1.5f, 0.05f}),
        Part(MeshBuilder::Box({6, 0.8f, 0.02f}), kPanel, {0, 0.4f, -0.01f}),
        Part(MeshBuilder::Box({6, 0.05f, 0.04f}), kTrim, {0, 0.8f, -0.02f}),
        Part(MeshBuilder::Box({6, 0.12f, 0.03f}), kTrim, {0, 0.06f, -0.015f}),
    };
    // Two framed pictures high up, one each side of the stage.
    const struct {
        float x;
        Color picture;
    } frames[] = {{-1.7f, kPictureA}, {1.7f, kPictureB}};
    for (const auto& f : frames) {
        parts.push_back(Part(MeshBuilder::Box({0.6f, 0.45f, 0.03f}), kGold, {f.x, 1.9f, -0.015f}));
        parts.push_back(Part(MeshBuilder::Box({0.5f, 0.35f, 0.01f}), f.picture, {f.x, 1.9f, -0.034f}));
    }
    return Named(MeshBuilder::Merge(parts), "BackWall");
}

// ---- table -----------------------------------------------------------------

Mesh BuildJudgesTableModel() {
    constexpr float kW = 1.9f, kH = 0.75f, kD = 0.6f;
    constexpr Color kCloth{0.20f, 0.30f, 0.65f};
    std::vector<Mesh> parts{
        Part(MeshBuilder::RoundedBox({kW, 0.05f, kD}, 0.02f, 1), kWood, {0, kH - 0.025f, 0}),
        // The skirt wraps the front and the sides; the gold band runs along its top.
        Part(MeshBuilder::Box({kW - 0.04f, kH - 0.1f, 0.02f}), kCloth,
             {0, (kH - 0.05f) * 0.5f + 0.025f, -kD * 0.5f + 0.02f}),
        Part(MeshBuilder::Box({kW - 0.02f, 0.045f, 0.03f}), kGold, {0, kH - 0.09f, -kD * 0.5f + 0.015f}),
    };
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Box({0.02f, kH - 0.1f, kD - 0.04f}), kCloth,
                             {side * (kW * 0.5f - 0.03f), (kH - 0.05f) * 0.5f + 0.025f, 0}));
        parts.push_back(Part(MeshBuilder::Box({0.05f, kH - 0.05f, 0.05f}), kDarkWood,
                             {side * (kW * 0.5f - 0.08f), (kH - 0.05f) * 0.5f, kD * 0.5f - 0.06f}));
    }
    return Named(MeshBuilder::Merge(parts), "JudgesTable");
}

}  // namespace pd
