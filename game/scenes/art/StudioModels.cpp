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
    c.left = Named(PleatedPanel(kCurtainHalfWidth, kCurtainHeight, 6, 0.02f, 0.036f, 0.012f), "CurtainLeft");
    c.right = c.left;
    MeshBuilder::Transform(c.right, Mat4::TRS({}, Quat::Identity(), {-1, 1, 1}));  // mirrored, winding kept
    c.right.SetName("CurtainRight");
    const float valanceWidth = 2 * kCurtainHalfWidth + 0.2f;
    Mesh valance = PleatedPanel(valanceWidth, 0.16f, 14, 0.012f, 0.012f, 0.012f);
    MeshBuilder::Transform(valance, Vec3{-valanceWidth * 0.5f, 0, -0.03f});
    Mesh trim = Part(MeshBuilder::Box({valanceWidth + 0.02f, 0.025f, 0.05f}), kGold, {0, 0.0125f, -0.03f});
    c.valance = Named(MeshBuilder::Merge({std::move(valance), std::move(trim)}), "CurtainValance");
    return c;
}

// ---- easel -----------------------------------------------------------------

EaselModel BuildEaselModel() {
    constexpr float kLedgeY = 0.62f, kPostTop = 1.36f, kPost = 0.04f, kPostX = 0.33f;
    EaselModel e;
    e.canvasSize = {0.55f, 0.55f};
    // The board is 0.027 deep behind the quad; keep it clear of the posts (z ≥ −0.0175).
    e.canvasCentre = {0, kLedgeY + 0.0175f + e.canvasSize.y * 0.5f, -0.05f};
    const float canvasTop = e.canvasCentre.y + e.canvasSize.y * 0.5f;
    std::vector<Mesh> parts{
        // The back leg, from the floor behind up to the rail.
        Beam({0, 0, 0.55f}, {0, canvasTop - 0.04f, 0.03f}, kPost, kWood),
        // The ledge with its lip, and the rail behind the canvas's top edge.
        Part(MeshBuilder::Box({0.76f, 0.035f, 0.11f}), kDarkWood, {0, kLedgeY, -0.04f}),
        Part(MeshBuilder::Box({0.76f, 0.03f, 0.015f}), kDarkWood, {0, kLedgeY + 0.03f, -0.088f}),
        Part(MeshBuilder::Box({2 * kPostX, 0.035f, 0.03f}), kWood, {0, canvasTop - 0.06f, 0.02f}),
        // A brace low between the posts.
        Part(MeshBuilder::Box({2 * kPostX, 0.03f, 0.03f}), kWood, {0, 0.22f, 0}),
        // The clamp on the canvas's top edge.
        Part(MeshBuilder::RoundedBox({0.07f, 0.045f, 0.06f}, 0.01f, 1), kDarkWood, {0, canvasTop + 0.015f, -0.035f}),
    };
    for (float side : {-1.0f, 1.0f}) {
        // Two upright posts with splayed feet and round knobs on top.
        parts.push_back(Beam({side * (kPostX + 0.05f), 0, -0.06f}, {side * kPostX, kPostTop, 0}, kPost, kWood));
        parts.push_back(Part(MeshBuilder::Sphere(0.03f, 8, 5), kDarkWood, {side * kPostX, kPostTop + 0.01f, 0}));
    }
    e.frame = Named(MeshBuilder::Merge(parts), "Easel");
    // The splayed feet's lower corners dip a little below the floor: lift all onto it.
    const float lift = -e.frame.boundsMin.y;
    MeshBuilder::Transform(e.frame, Vec3{0, lift, 0});
    e.canvasCentre.y += lift;
    e.canvas = Named(MeshBuilder::Quad(e.canvasSize), "Canvas");
    MeshBuilder::Colorize(e.canvas, kWhite);
    // The stretched canvas behind the quad: its edges wrap round a wooden
    // stretcher frame, which shows on the back.
    const float w = e.canvasSize.x + 0.02f, h = e.canvasSize.y + 0.02f;
    std::vector<Mesh> board{Part(MeshBuilder::Box({w, h, 0.012f}), kCream, {0, 0, 0.008f})};
    for (float side : {-1.0f, 1.0f}) {
        board.push_back(Part(MeshBuilder::Box({0.04f, h, 0.018f}), kWood, {side * (w * 0.5f - 0.02f), 0, 0.022f}));
        board.push_back(Part(MeshBuilder::Box({w, 0.04f, 0.018f}), kWood, {0, side * (h * 0.5f - 0.02f), 0.022f}));
    }
    board.push_back(Part(MeshBuilder::Box({0.03f, h - 0.06f, 0.014f}), kDarkWood, {0, 0, 0.022f}));
    e.canvasBoard = Named(MeshBuilder::Merge(board), "CanvasBoard");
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
    constexpr Color kLacquer{0.86f, 0.24f, 0.22f}, kBand{0.98f, 0.84f, 0.30f}, kBristle{0.93f, 0.82f, 0.62f};
    BrushModel b;
    b.tipSegmentLength = 0.026f;
    const float l = b.tipSegmentLength;
    b.tipLength = l * 3.25f;
    b.tipMountEuler = {0, 0, -90};  // the mount's +x down −y, to the point
    const float t = b.tipLength;
    b.handle = Named(MeshBuilder::Merge({
                         Part(ArtShapes::Lathe({{0, t + 0.04f},
                                                {0.011f, t + 0.04f},
                                                {0.0145f, t + 0.1f},
                                                {0.012f, t + 0.22f},
                                                {0.008f, t + 0.265f},
                                                {0, t + 0.27f}},
                                               10, ArtShapes::Shade::Smooth),
                              kLacquer, {}),
                         // A gold band near the ferrule.
                         Part(ArtShapes::Lathe({{0.0136f, t + 0.052f},
                                                {0.0148f, t + 0.052f},
                                                {0.0148f, t + 0.066f},
                                                {0.0136f, t + 0.066f},
                                                {0.0136f, t + 0.052f}},
                                               10),
                              kBand, {}),
                     }),
                     "BrushHandle");
    b.ferrule =
        Named(Part(ArtShapes::Lathe({{0, t}, {0.0115f, t}, {0.0132f, t + 0.012f}, {0.0138f, t + 0.05f}, {0, t + 0.05f}},
                                    10, ArtShapes::Shade::Smooth),
                   kMetal, {}),
              "BrushFerrule");
    // The bristles swell a little below the ferrule and taper to the point.
    // Built hanging down −y, then turned a quarter about z onto +x.
    const float radii[4] = {0.0112f, 0.0122f, 0.0092f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> profile;
        if (i < 2)
            profile = {{0, -l}, {radii[i + 1], -l}, {radii[i], 0}, {0, 0}};
        else
            profile = {{0, -l * 1.25f}, {0.0042f, -l * 0.95f}, {0.0075f, -l * 0.5f}, {radii[i], 0}, {0, 0}};
        // The upper bristles keep their own tan; the loaded point is white
        // for the paint colour its material gets.
        Mesh seg = Part(ArtShapes::Lathe(profile, 10, ArtShapes::Shade::Smooth), i < 2 ? kBristle : kWhite, {});
        MeshBuilder::Transform(seg, Vec3{}, Vec3{0, 0, 90});
        seg.RecalculateBounds();
        b.tipSegments[static_cast<std::size_t>(i)] = std::move(seg);
    }
    b.tipSegments[0].SetName("BrushTip0");
    b.tipSegments[1].SetName("BrushTip1");
    b.tipSegments[2].SetName("BrushTip2");
    return b;
}

// ---- plinth, stage and booth ---------------------------------------------------

namespace {

/// A five-pointed star of outer radius `r` in the XY plane, point up.
std::vector<Vec2> Star(float r) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5.0f;
        const float k = i % 2 == 0 ? r : r * 0.43f;
        star.push_back({k * std::cos(a), k * std::sin(a)});
    }
    return star;
}

}  // namespace

Mesh BuildPlinthModel() {
    constexpr Color kBody{0.96f, 0.93f, 0.88f}, kFoot{0.35f, 0.55f, 0.62f};
    const Vec3 size = kPlinthSize;
    Mesh plinth = MeshBuilder::Merge({
        Part(MeshBuilder::Box({size.x - 0.06f, size.y - 0.1f, size.z - 0.06f}), kBody, {0, 0.0f, 0}),
        Part(MeshBuilder::Box({size.x, 0.08f, size.z}), kFoot, {0, -size.y * 0.5f + 0.04f, 0}),
        Part(MeshBuilder::Box({size.x, 0.035f, size.z}), kGold, {0, size.y * 0.5f - 0.0175f, 0}),
        Part(MeshBuilder::Box({size.x - 0.03f, 0.03f, size.z - 0.03f}), kFoot, {0, size.y * 0.5f - 0.05f, 0}),
        // A gold star on the front.
        Part(ArtShapes::Extrude(Star(0.075f), 0.012f), kGold, {0, 0.0f, -size.z * 0.5f + 0.026f}),
    });
    return Named(std::move(plinth), "Plinth");
}

Mesh BuildStagePlatformModel() {
    constexpr Color kApron{0.86f, 0.33f, 0.30f}, kApronDark{0.70f, 0.22f, 0.22f};
    constexpr Color kPlankA{0.80f, 0.58f, 0.36f}, kPlankB{0.76f, 0.54f, 0.33f};
    const Vec3 size = kStageSize;
    std::vector<Mesh> parts{
        Part(MeshBuilder::Box({size.x - 0.02f, size.y - 0.03f, size.z - 0.02f}), kApron,
             {0, (size.y - 0.03f) * 0.5f, 0}),
        Part(MeshBuilder::Box({size.x + 0.04f, 0.05f, 0.04f}), kGold, {0, size.y - 0.055f, -size.z * 0.5f - 0.01f}),
        Part(MeshBuilder::Box({size.x + 0.02f, 0.06f, 0.03f}), kApronDark, {0, 0.03f, -size.z * 0.5f - 0.005f}),
    };
    // The top, in planks along x, each a shade apart.
    const int planks = 10;
    for (int i = 0; i < planks; ++i) {
        const float d = size.z / planks;
        parts.push_back(Part(MeshBuilder::Box({size.x, 0.03f, d - 0.008f}), i % 2 ? kPlankA : kPlankB,
                             {0, size.y - 0.015f, -size.z * 0.5f + d * (static_cast<float>(i) + 0.5f)}));
    }
    // Gold studs along the apron.
    for (int i = 0; i < 9; ++i)
        parts.push_back(Part(
            MeshBuilder::Sphere(0.022f, 6, 4), kGold,
            {-size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / 9, size.y * 0.5f, -size.z * 0.5f - 0.01f}));
    return Named(MeshBuilder::Merge(parts), "Stage");
}

Mesh BuildBoothModel() {
    constexpr Color kPost{0.98f, 0.94f, 0.86f}, kBackdrop{0.20f, 0.35f, 0.45f}, kBackdropLight{0.26f, 0.43f, 0.54f};
    constexpr float kPostWidth = 0.12f, kLintel = 0.2f, kDepth = 0.7f;
    const float x = kBoothOpening * 0.5f + kPostWidth * 0.5f;
    std::vector<Mesh> parts;
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Box({kPostWidth, kBoothHeight, kPostWidth}), kPost,
                             {side * x, kBoothHeight * 0.5f, kPostWidth * 0.5f}));
        // Flutes: thin dark grooves down the face.
        for (float f : {-0.03f, 0.0f, 0.03f})
            parts.push_back(Part(MeshBuilder::Box({0.01f, kBoothHeight - 0.3f, 0.01f}), kGold,
                                 {side * x + f, kBoothHeight * 0.5f, -0.002f}));
        parts.push_back(Part(MeshBuilder::Box({kPostWidth + 0.04f, 0.1f, kPostWidth + 0.04f}), kGold,
                             {side * x, 0.05f, kPostWidth * 0.5f}));
        // The side walls of the booth, back to the backdrop.
        parts.push_back(Part(MeshBuilder::Box({0.04f, kBoothHeight, kDepth}), kBackdrop,
                             {side * (kBoothOpening * 0.5f + 0.02f), kBoothHeight * 0.5f, kDepth * 0.5f + 0.06f}));
    }
    const float width = kBoothOpening + 2 * kPostWidth + 0.1f;
    parts.push_back(Part(MeshBuilder::Box({width, kLintel, kPostWidth + 0.04f}), kPost,
                         {0, kBoothHeight + kLintel * 0.5f, kPostWidth * 0.5f}));
    parts.push_back(Part(MeshBuilder::Box({width + 0.04f, 0.04f, kPostWidth + 0.08f}), kGold,
                         {0, kBoothHeight + kLintel, kPostWidth * 0.5f}));
    parts.push_back(
        Part(MeshBuilder::Box({width - 0.1f, 0.03f, 0.01f}), kGold, {0, kBoothHeight + kLintel * 0.5f, -0.015f}));
    // The backdrop, with soft vertical stripes.
    for (int i = 0; i < 8; ++i) {
        const float w = kBoothOpening / 8;
        parts.push_back(
            Part(MeshBuilder::Box({w, kBoothHeight, 0.03f}), i % 2 ? kBackdrop : kBackdropLight,
                 {-kBoothOpening * 0.5f + w * (static_cast<float>(i) + 0.5f), kBoothHeight * 0.5f, kDepth + 0.06f}));
    }
    return Named(MeshBuilder::Merge(parts), "Booth");
}

// ---- side table --------------------------------------------------------------

Mesh BuildSideTableModel() {
    constexpr float kTop = 0.3f, h = kSideTableHeight;
    std::vector<Mesh> parts{
        Part(ArtShapes::Lathe({{0, h - 0.04f}, {kTop - 0.02f, h - 0.04f}, {kTop, h - 0.02f}, {kTop, h}, {0, h}}, 20),
             kWood, {}),
        Part(ArtShapes::Lathe({{0.1f, h - 0.08f}, {0.12f, h - 0.08f}, {0.12f, h - 0.04f}, {0.1f, h - 0.04f}}, 12),
             kDarkWood, {}),
    };
    for (int i = 0; i < 3; ++i) {
        const float a = Mathf::PI * (0.5f + 2.0f * static_cast<float>(i) / 3.0f);
        const Vec3 top{0.1f * std::cos(a), h - 0.06f, 0.1f * std::sin(a)};
        const Vec3 foot{0.26f * std::cos(a), 0, 0.26f * std::sin(a)};
        parts.push_back(Beam(foot, top, 0.035f, kDarkWood));
    }
    Mesh table = MeshBuilder::Merge(parts);
    const float lift = -table.boundsMin.y;
    MeshBuilder::Transform(table, Vec3{0, lift, 0});
    return Named(std::move(table), "SideTable");
}

// ---- floor -------------------------------------------------------------------

Mesh BuildFloorModel() {
    const Vec2 size = kFloorSize;
    constexpr float kPlank = 0.5f;
    constexpr Color kTones[3] = {{0.86f, 0.68f, 0.48f}, {0.82f, 0.63f, 0.44f}, {0.88f, 0.71f, 0.50f}};
    constexpr Color kRug{0.36f, 0.60f, 0.74f}, kRugBorder{0.98f, 0.84f, 0.42f};
    std::vector<Mesh> parts{Part(MeshBuilder::Box({size.x, 0.03f, size.y}), kDarkWood, {0, -0.035f, 0})};
    const int planks = static_cast<int>(size.x / kPlank);
    for (int i = 0; i < planks; ++i) {
        const float x = -size.x * 0.5f + kPlank * (static_cast<float>(i) + 0.5f);
        parts.push_back(Part(MeshBuilder::Box({kPlank - 0.012f, 0.04f, size.y}), kTones[i % 3], {x, -0.02f, 0}));
    }
    // A round rug where the painter stands, kRugCentre in the floor's space.
    parts.push_back(Part(MeshBuilder::Cylinder(0.95f, 0.004f, 32), kRugBorder, {kRugCentre.x, 0.002f, kRugCentre.y}));
    parts.push_back(Part(MeshBuilder::Cylinder(0.85f, 0.006f, 32), kRug, {kRugCentre.x, 0.003f, kRugCentre.y}));
    return Named(MeshBuilder::Merge(parts), "Floor");
}

// ---- wall --------------------------------------------------------------------

Mesh BuildBackWallModel() {
    const Vec2 size = kBackWallSize;
    constexpr Color kPaint{0.99f, 0.88f, 0.76f}, kPanel{0.95f, 0.72f, 0.60f}, kTrim{0.99f, 0.97f, 0.93f};
    constexpr Color kPictureA{0.55f, 0.78f, 0.92f}, kPictureB{0.72f, 0.86f, 0.56f}, kPictureC{0.98f, 0.70f, 0.62f};
    constexpr Color kFlags[4] = {
        {0.98f, 0.45f, 0.33f}, {0.99f, 0.80f, 0.27f}, {0.33f, 0.62f, 0.95f}, {0.36f, 0.75f, 0.42f}};
    std::vector<Mesh> parts{
        Part(MeshBuilder::Box({size.x, size.y, 0.1f}), kPaint, {0, size.y * 0.5f, 0.05f}),
        Part(MeshBuilder::Box({size.x, 0.8f, 0.02f}), kPanel, {0, 0.4f, -0.01f}),
        Part(MeshBuilder::Box({size.x, 0.05f, 0.04f}), kTrim, {0, 0.8f, -0.02f}),
        Part(MeshBuilder::Box({size.x, 0.12f, 0.03f}), kTrim, {0, 0.06f, -0.015f}),
        Part(MeshBuilder::Box({size.x, 0.08f, 0.03f}), kTrim, {0, size.y - 0.04f, -0.015f}),
    };
    // Framed pictures at the sides, clear of the stage and the judges' board.
    const struct {
        float x, y, w, h;
        Color picture;
    } frames[] = {{-2.4f, 1.7f, 0.7f, 0.5f, kPictureA},
                  {-1.75f, 1.35f, 0.36f, 0.46f, kPictureC},
                  {1.75f, 1.7f, 0.5f, 0.62f, kPictureB},
                  {3.9f, 1.6f, 0.6f, 0.45f, kPictureA}};
    for (const auto& f : frames) {
        parts.push_back(Part(MeshBuilder::Box({f.w, f.h, 0.03f}), kGold, {f.x, f.y, -0.015f}));
        parts.push_back(Part(MeshBuilder::Box({f.w - 0.1f, f.h - 0.1f, 0.01f}), f.picture, {f.x, f.y, -0.034f}));
        // A sun or a hill in each, for something to look at.
        parts.push_back(Part(MeshBuilder::Cylinder(std::min(f.w, f.h) * 0.16f, 0.006f, 10), kTrim,
                             {f.x + f.w * 0.18f, f.y + f.h * 0.12f, -0.04f}, {90, 0, 0}));
    }
    // Bunting across the top of the wall: triangles on a line.
    for (int i = 0; i < 34; ++i) {
        const float x = -size.x * 0.5f + 0.25f * (static_cast<float>(i) + 0.5f);
        const float sag = 0.08f * std::sin(Mathf::PI * std::fmod(static_cast<float>(i), 8.5f) / 8.5f);
        parts.push_back(Part(ArtShapes::Extrude({{-0.1f, 0}, {0.1f, 0}, {0, -0.18f}}, 0.008f), kFlags[i % 4],
                             {x, size.y - 0.2f - sag, -0.06f}));
    }
    return Named(MeshBuilder::Merge(parts), "BackWall");
}

// ---- judges' table and the paintings' board ------------------------------------

Mesh BuildJudgesTableModel() {
    constexpr float kW = 1.8f, kH = 0.75f, kD = 0.6f;
    constexpr Color kCloth{0.22f, 0.36f, 0.72f}, kClothDark{0.17f, 0.28f, 0.58f};
    std::vector<Mesh> parts{
        Part(MeshBuilder::RoundedBox({kW, 0.05f, kD}, 0.02f, 1), kWood, {0, kH - 0.025f, 0}),
        // The skirt wraps the front and the sides; the gold band runs along its top.
        Part(MeshBuilder::Box({kW - 0.04f, kH - 0.1f, 0.02f}), kCloth,
             {0, (kH - 0.05f) * 0.5f + 0.025f, -kD * 0.5f + 0.02f}),
        Part(MeshBuilder::Box({kW - 0.02f, 0.045f, 0.03f}), kGold, {0, kH - 0.09f, -kD * 0.5f + 0.015f}),
    };
    // Folds in the skirt, and a gold star on each judge's place.
    for (int i = 0; i < 9; ++i)
        parts.push_back(Part(
            MeshBuilder::Box({0.02f, kH - 0.16f, 0.01f}), kClothDark,
            {-kW * 0.5f + kW * (static_cast<float>(i) + 0.5f) / 9, (kH - 0.16f) * 0.5f + 0.02f, -kD * 0.5f + 0.008f}));
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Box({0.02f, kH - 0.1f, kD - 0.04f}), kCloth,
                             {side * (kW * 0.5f - 0.03f), (kH - 0.05f) * 0.5f + 0.025f, 0}));
        parts.push_back(Part(MeshBuilder::Box({0.05f, kH - 0.05f, 0.05f}), kDarkWood,
                             {side * (kW * 0.5f - 0.08f), (kH - 0.05f) * 0.5f, kD * 0.5f - 0.06f}));
    }
    return Named(MeshBuilder::Merge(parts), "JudgesTable");
}

Mesh BuildWinnerPodiumModel() {
    constexpr Color kBody{0.98f, 0.45f, 0.33f}, kTop{0.93f, 0.38f, 0.28f};
    const Vec3 size = kPodiumSize;
    Mesh podium = MeshBuilder::Merge({
        Part(MeshBuilder::RoundedBox({size.x, size.y - 0.04f, size.z}, 0.03f, 1), kBody,
             {0, (size.y - 0.04f) * 0.5f, 0}),
        Part(MeshBuilder::RoundedBox({size.x + 0.02f, 0.04f, size.z + 0.02f}, 0.012f, 1), kTop, {0, size.y - 0.02f, 0}),
        Part(MeshBuilder::Box({size.x + 0.01f, 0.03f, size.z + 0.01f}), kGold, {0, size.y - 0.055f, 0}),
        Part(ArtShapes::Extrude(Star(0.13f), 0.02f), kGold, {0, size.y * 0.45f, -size.z * 0.5f - 0.008f}),
    });
    return Named(std::move(podium), "WinnerPodium");
}

Mesh BuildPaintingDisplayModel() {
    constexpr Color kBoard{0.24f, 0.38f, 0.50f}, kBoardLight{0.30f, 0.46f, 0.60f};
    constexpr float kBottom = 1.55f, kTop = 2.45f, kWidth = 1.2f;
    std::vector<Mesh> parts{
        Part(MeshBuilder::Box({kWidth, kTop - kBottom, 0.04f}), kBoard, {0, (kTop + kBottom) * 0.5f, 0.02f}),
        Part(MeshBuilder::Box({kWidth - 0.12f, kTop - kBottom - 0.12f, 0.01f}), kBoardLight,
             {0, (kTop + kBottom) * 0.5f, -0.002f}),
    };
    // The gold frame round the board.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Box({0.05f, kTop - kBottom + 0.05f, 0.06f}), kGold,
                             {side * kWidth * 0.5f, (kTop + kBottom) * 0.5f, 0.01f}));
        parts.push_back(
            Part(MeshBuilder::Box({kWidth + 0.05f, 0.05f, 0.06f}), kGold, {0, side > 0 ? kTop : kBottom, 0.01f}));
        // The posts it stands on.
        parts.push_back(Part(MeshBuilder::Box({0.06f, kBottom, 0.06f}), kDarkWood,
                             {side * (kWidth * 0.5f - 0.1f), kBottom * 0.5f, 0.05f}));
    }
    // A gold medallion between the two paintings.
    parts.push_back(
        Part(MeshBuilder::Cylinder(0.06f, 0.02f, 14), kGold, {0, (kTop + kBottom) * 0.5f, -0.012f}, {90, 0, 0}));
    return Named(MeshBuilder::Merge(parts), "PaintingDisplay");
}

}  // namespace pd
