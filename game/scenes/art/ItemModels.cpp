// The display items. Each builder composes coloured parts in metres with
// the front towards −z, then the whole model is set on the ground and
// centred. Profiles for ArtShapes::Lathe are (radius, y) walks from the
// bottom up the outside.

#include "game/scenes/art/ItemModels.h"

#include <cmath>
#include <utility>

#include "engine/app/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtPalette.h"
#include "game/scenes/art/ArtShapes.h"

namespace pd {

namespace {

using P = ArtPalette;
constexpr Color kWhite{0.97f, 0.97f, 0.95f};
constexpr Color kGrey{0.60f, 0.60f, 0.62f};
constexpr Color kCheek{0.98f, 0.62f, 0.48f};

// Forwards to ArtShapes::Part with no turn and a scale of 1 unless given. A named mesh, such as
// the house's roof, needs std::move at the call to avoid a copy.
Mesh Part(Mesh m, Color c, Vec3 t, Vec3 euler = {}, Vec3 s = Vec3::One()) {
    return ArtShapes::Part(std::move(m), c, t, euler, s);
}

// Point of a lathe profile at parameter s (segment index + fraction) and the
// surface's outward direction there, turned to the angle phi (degrees).
void ProfilePoint(const std::vector<Vec2>& profile, float s, float phiDeg, Vec3& point, Vec3& normal) {
    // The whole part of s picks the segment and the rest is the way along it. s must be at least 0
    // and less than the number of points minus one, as profile[k + 1] is read without a check.
    const auto k = static_cast<std::size_t>(s);
    const float f = s - static_cast<float>(k);
    const Vec2 a = profile[k], b = profile[k + 1];
    const Vec2 p = a + (b - a) * f;
    // The segment's direction turned by a quarter, which points outward only while the profile is
    // walked from the bottom up the outside. On the mushroom's cap, s = 4.4 runs along (-0.055,
    // 0.07) and gives (0.07, 0.055): out and up.
    const Vec2 n{b.y - a.y, -(b.x - a.x)};
    const float phi = phiDeg * Mathf::Deg2Rad, c = std::cos(phi), sn = std::sin(phi);
    // The angle runs from +x towards +z, so 270 degrees is the front at -z. The cap's first spot,
    // s = 4.4 at 270 degrees, lands at about (0, 0.388, -0.233).
    point = {p.x * c, p.y, p.x * sn};
    normal = Vec3{n.x * c, n.y, n.x * sn}.Normalized();
}

// A flat leaf-shaped blade of `length` along +x, standing in the XY plane.
Mesh Leaf(float length, float width, float thickness) {
    // The upper edge is walked out from the base to the tip and the lower edge back. The second
    // loop leaves out both ends, which the first already holds, so the outline has ten points and
    // no duplicates.
    std::vector<Vec2> outline;
    constexpr int kSteps = 5;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // The half sine gives 0 at both ends. No step falls on the middle, so the widest pair, at
        // 0.4 and 0.6 of the length, reaches about 95% of the width asked for.
        outline.push_back({length * t, 0.5f * width * std::sin(Mathf::PI * t)});
    }
    for (int i = kSteps - 1; i > 0; --i) {
        const float t = static_cast<float>(i) / kSteps;
        outline.push_back({length * t, -0.5f * width * std::sin(Mathf::PI * t)});
    }
    return ArtShapes::Extrude(outline, thickness);
}

// The profile starts and ends on the axis, which closes the body. It dips to y 0 at radius 0.11,
// so the apple stands on a ring, and falls back from 0.42 to 0.375 at the top to make the hollow
// that the stalk is rooted in.
Mesh Apple() {
    const std::vector<Vec2> body{{0, 0.045f},     {0.11f, 0.0f},  {0.20f, 0.045f}, {0.25f, 0.14f},   {0.26f, 0.24f},
                                 {0.235f, 0.34f}, {0.17f, 0.41f}, {0.08f, 0.42f},  {0.035f, 0.385f}, {0, 0.375f}};
    return MeshBuilder::Merge({
        Part(ArtShapes::Lathe(body, 10), P::red, {}),
        Part(MeshBuilder::Cylinder(0.017f, 0.13f, 6), P::stemBrown, {0.01f, 0.43f, 0}, {0, 0, -12}),
        Part(Leaf(0.13f, 0.07f, 0.014f), P::leafGreen, {0.02f, 0.43f, -0.01f}, {0, 25, 28}),
    });
}

Mesh Banana() {
    // The body is a five-sided tube of segments along a smile-shaped arc,
    // thickest in the middle.
    constexpr int kPoints = 12;
    // These angles cover the lower part of a circle, symmetrical about 270 degrees, so both ends
    // curve up. The whole arc lies below y = 0 until BuildItemModel sets the model on the ground.
    constexpr float kRadius = 0.30f, kFrom = 195.0f, kTo = 345.0f;
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i < kPoints; ++i) {
        const float t = static_cast<float>(i) / (kPoints - 1);
        const float a = (kFrom + (kTo - kFrom) * t) * Mathf::Deg2Rad;
        path.push_back({kRadius * std::cos(a), kRadius * std::sin(a), 0});
        // The sine is sampled from 0.07 to 0.93 of its half wave, never at 0, so the ends keep a
        // radius of about 0.03 against 0.075 in the middle. That is wide enough for the stalk of
        // 0.022 to grow out of. The power below 1 makes the body fuller towards its ends.
        radii.push_back(0.075f * std::pow(std::sin(Mathf::PI * (0.07f + 0.86f * t)), 0.6f));
    }
    const Vec3 start = path.front(), end = path.back();
    // Both directions point away from the body, from the neighbouring point to the end one, so the
    // stalk and the nub carry on the line of the arc.
    const Vec3 startDir = (path[0] - path[1]).Normalized(),
               endDir = (path[kPoints - 1] - path[kPoints - 2]).Normalized();
    // The parts are merged before the tilt, so that body, stalk and nub turn as one. The green and
    // brown pieces of the stalk share the point 0.045 beyond the end and have the same radius
    // there, so they join without a step.
    Mesh banana = MeshBuilder::Merge({
        Part(ArtShapes::Tube(path, radii, 5), P::yellow, {}),
        // The stalk: green, then a brown cut end; a brown nub at the other tip.
        Part(ArtShapes::Tube({end, end + endDir * 0.045f}, {0.022f, 0.02f}, 5), P::leafGreen, {}),
        Part(ArtShapes::Tube({end + endDir * 0.045f, end + endDir * 0.06f}, {0.02f, 0.02f}, 5), P::stemBrown, {}),
        Part(MeshBuilder::Sphere(0.024f, 6, 4), P::stemBrown, start + startDir * 0.012f),
    });
    // Lift the stalk end a little, as a banana lies on its belly.
    MeshBuilder::Transform(banana, {}, {-12, 0, 14});
    return banana;
}

Mesh Cup() {
    const std::vector<Vec2> saucer{{0, 0},          {0.18f, 0},      {0.25f, 0.035f}, {0.245f, 0.05f},
                                   {0.20f, 0.032f}, {0.09f, 0.028f}, {0, 0.028f}};
    // Outside up to the rim, then down the inside to the bottom.
    const std::vector<Vec2> cup{{0, 0.03f},      {0.09f, 0.03f}, {0.12f, 0.06f}, {0.15f, 0.16f},
                                {0.165f, 0.28f}, {0.17f, 0.38f}, {0.15f, 0.38f}, {0.145f, 0.28f},
                                {0.13f, 0.16f},  {0.10f, 0.08f}, {0, 0.075f}};
    // A closed outline that ends on its first point. Its inner side lies within the cup's wall and
    // its outer side about 0.004 to 0.005 outside it, so the band shows all round. If the cup's
    // profile changes, this has to follow.
    const std::vector<Vec2> band{
        {0.147f, 0.195f}, {0.159f, 0.195f}, {0.166f, 0.255f}, {0.154f, 0.255f}, {0.147f, 0.195f}};
    std::vector<Vec3> handle;
    // The handle covers 200 degrees, a little more than a half circle, so both ends curl back to x
    // = 0.157 and run into the wall of the cup.
    for (int i = 0; i <= 8; ++i) {
        const float a = (100.0f - 200.0f * static_cast<float>(i) / 8.0f) * Mathf::Deg2Rad;
        handle.push_back({0.17f + 0.075f * std::cos(a), 0.23f + 0.075f * std::sin(a), 0});
    }
    // The cocoa disc, radius 0.142, has to fit inside the cup: the inner wall at its height of
    // 0.33 has a radius of about 0.1475.
    Mesh cupMesh = MeshBuilder::Merge({
        Part(ArtShapes::Lathe(saucer, 14), P::darkBlue, {}),
        Part(ArtShapes::Lathe(cup, 14), P::blue, {}),
        Part(ArtShapes::Lathe(band, 14), P::orange, {}),
        Part(MeshBuilder::Cylinder(0.142f, 0.01f, 14), P::stemBrown, {0, 0.33f, 0}),  // cocoa
        Part(ArtShapes::Tube(handle, std::vector<float>(handle.size(), 0.022f), 6), P::blue, {}),
    });
    // All the sizes above are before this scale: the rim drawn at 0.38 ends up at 0.456. Scaling
    // after the merge keeps saucer, cup and handle in proportion.
    MeshBuilder::Transform(cupMesh, {}, {}, {1.2f, 1.2f, 1.2f});
    return cupMesh;
}

Mesh Mushroom() {
    const std::vector<Vec2> soil{{0, 0}, {0.2f, 0}, {0.17f, 0.03f}, {0.08f, 0.05f}, {0, 0.055f}};
    // The stem starts at 0.02, under the soil's top, and ends at 0.28, inside the cap whose
    // underside is at about 0.24. The overlaps hide both joins.
    const std::vector<Vec2> stem{{0, 0.02f},     {0.10f, 0.02f}, {0.105f, 0.06f}, {0.09f, 0.15f},
                                 {0.08f, 0.25f}, {0.07f, 0.28f}, {0, 0.28f}};
    const std::vector<Vec2> cap{{0, 0.24f},      {0.2f, 0.23f}, {0.27f, 0.25f}, {0.28f, 0.29f},
                                {0.255f, 0.36f}, {0.2f, 0.43f}, {0.12f, 0.48f}, {0, 0.5f}};
    std::vector<Mesh> parts{
        Part(ArtShapes::Lathe(soil, 10), P::stemBrown, {}), Part(ArtShapes::Lathe(stem, 9), P::beige, {}),
        Part(ArtShapes::Lathe(cap, 12), P::red, {}),
        Part(MeshBuilder::Cylinder(0.25f, 0.008f, 12), P::beige, {0, 0.232f, 0}),  // gills
    };
    // Spots: flattened beads laid on the cap, most of them on the front.
    const struct {
        // s is a position along the cap's profile and phi an angle in degrees, both as
        // ProfilePoint takes them; size is the spot's radius. The cap has eight points, so s has
        // to stay below 7.
        float s, phi, size;
    } spots[] = {{4.4f, 270, 0.05f},  {3.3f, 228, 0.04f}, {3.4f, 315, 0.045f}, {5.6f, 250, 0.04f},
                 {5.5f, 300, 0.035f}, {6.6f, 90, 0.04f},  {4.2f, 150, 0.045f}, {4.3f, 30, 0.045f}};
    for (const auto& spot : spots) {
        Vec3 at, normal;
        ProfilePoint(cap, spot.s, spot.phi, at, normal);
        // A unit sphere squashed along y and then turned so that y follows the surface's normal.
        // The bead thus lies flat on the cap on any slope, half sunk in it.
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 8, 4), P::beige, at, ArtShapes::EulerFromUp(normal),
                             {spot.size, 0.012f, spot.size}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh House() {
    // The triangle is 0.48 wide and 0.36 deep over walls of 0.38 by 0.30, which gives the eaves.
    // It is placed at 0.30, exactly where the walls end.
    Mesh roof = ArtShapes::Extrude({{-0.24f, 0}, {0.24f, 0}, {0, 0.18f}}, 0.36f);
    // The front wall is at z = -0.15. The door and window are centred at -0.154 and stand 0.01
    // proud of it, and the white bars reach -0.164, in front of the pane at -0.16. Without these
    // small steps the faces would share a plane and flicker.
    return MeshBuilder::Merge({
        Part(MeshBuilder::RoundedBox({0.56f, 0.04f, 0.44f}, 0.015f, 1), P::leafGreen, {0, 0.02f, 0}),
        Part(MeshBuilder::Box({0.38f, 0.26f, 0.30f}), P::yellow, {0, 0.17f, 0}),
        Part(std::move(roof), P::red, {0, 0.30f, 0}),
        Part(MeshBuilder::Box({0.05f, 0.11f, 0.05f}), P::stemBrown, {0.11f, 0.455f, 0.05f}),  // chimney
        Part(MeshBuilder::Box({0.085f, 0.15f, 0.012f}), P::blue, {-0.08f, 0.115f, -0.154f}),  // door
        Part(MeshBuilder::Sphere(0.009f, 6, 4), P::yellow, {-0.055f, 0.11f, -0.162f}),        // knob
        Part(MeshBuilder::Box({0.095f, 0.095f, 0.012f}), P::blue, {0.085f, 0.19f, -0.154f}),  // window
        Part(MeshBuilder::Box({0.095f, 0.01f, 0.016f}), kWhite, {0.085f, 0.19f, -0.156f}),
        Part(MeshBuilder::Box({0.01f, 0.095f, 0.016f}), kWhite, {0.085f, 0.19f, -0.156f}),
        Part(MeshBuilder::Cylinder(0.032f, 0.012f, 10), P::blue, {0, 0.37f, -0.182f}, {90, 0, 0}),  // gable window
    });
}

Mesh Fish() {
    const float y = 0.31f;  // height of the body's centre
    // The parts overlap on purpose: the rod ends at 0.20 inside a body whose belly is at 0.17, and
    // the tail starts at 0.16 inside a body that ends at 0.20. The stripe is an ellipse of 0.136
    // by 0.080, a few millimetres larger than the body at that place, so changing the body means
    // changing the stripe.
    std::vector<Mesh> parts{
        Part(MeshBuilder::Cylinder(0.12f, 0.03f, 10), P::darkBlue, {0, 0.015f, 0}),  // stand
        Part(MeshBuilder::Cylinder(0.012f, 0.17f, 6), kGrey, {0, 0.115f, 0}),
        Part(MeshBuilder::Sphere(1.0f, 12, 8), P::orange, {-0.02f, y, 0}, {}, {0.22f, 0.14f, 0.08f}),
        Part(ArtShapes::Extrude({{0.16f, 0}, {0.34f, 0.12f}, {0.30f, 0}, {0.34f, -0.12f}}, 0.03f), P::orange,
             {0, y, 0}),
        Part(ArtShapes::Extrude({{-0.08f, 0.11f}, {0.0f, 0.20f}, {0.1f, 0.17f}, {0.12f, 0.09f}}, 0.025f), P::orange,
             {0, y, 0}),
        Part(ArtShapes::Extrude({{-0.02f, -0.1f}, {0.04f, -0.17f}, {0.1f, -0.09f}}, 0.02f), P::orange, {0, y, 0}),
        // The blue stripe: a band around the body just behind the eye.
        Part(MeshBuilder::Cylinder(1.0f, 0.05f, 12), P::blue, {-0.09f, y, 0}, {0, 0, 90}, {0.136f, 1.0f, 0.080f}),
    };
    // An eye on each side of the body, with the fish looking along -x. The yellow ball reaches
    // 0.088 out from the middle and the pupil 0.099, so the pupil shows.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Sphere(0.03f, 8, 6), P::yellow, {-0.15f, y + 0.03f, 0.058f * side}));
        parts.push_back(Part(MeshBuilder::Sphere(0.016f, 6, 4), P::darkBlue, {-0.156f, y + 0.034f, 0.083f * side}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Carrot() {
    const std::vector<Vec2> mound{{0, 0}, {0.15f, 0}, {0.13f, 0.03f}, {0.06f, 0.05f}, {0, 0.05f}};
    // The walk starts at the tip, at 0.03, which the mound of height 0.05 covers, so the carrot
    // appears stuck into the ground.
    const std::vector<Vec2> body{{0, 0.03f},      {0.035f, 0.09f}, {0.06f, 0.17f}, {0.085f, 0.25f},
                                 {0.105f, 0.33f}, {0.11f, 0.37f},  {0.09f, 0.39f}, {0, 0.395f}};
    std::vector<Mesh> parts{
        Part(ArtShapes::Lathe(mound, 9), P::leafGreen, {}),
        Part(ArtShapes::Lathe(body, 8), P::orange, {}),
    };
    // Three leaves fanning out of the top, each a tapering bent tube.
    const struct { float angle, lean, length; } leaves[] = {{-28, -10, 0.14f}, {0, 8, 0.16f}, {26, -4, 0.14f}};
    for (const auto& leaf : leaves) {
        const float a = leaf.angle * Mathf::Deg2Rad, l = leaf.lean * Mathf::Deg2Rad;
        // The angle fans the leaf out sideways from upright, and the lean adds a little depth. The
        // vector is slightly longer than 1 once the lean is in, which makes a leaning leaf
        // slightly longer too.
        const Vec3 dir{std::sin(a), std::cos(a), std::sin(l)};
        const Vec3 base{0, 0.38f, 0};
        // The tip goes 40% further sideways than a straight leaf would, so the outer leaves bend
        // outward. The middle leaf has angle 0 and dir.x 0, so it stays straight in that
        // direction. The base at 0.38 is inside the carrot, whose top is at 0.395.
        const Vec3 mid = base + dir * (leaf.length * 0.5f), tip = base + (dir + Vec3{dir.x * 0.4f, 0, 0}) * leaf.length;
        // The last radius is 0, which brings the leaf to a point.
        parts.push_back(Part(ArtShapes::Tube({base, mid, tip}, {0.022f, 0.02f, 0.0f}, 5), P::leafGreen, {}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Sun() {
    // The disc, the rays and the face are all placed from this point; only the stand has heights
    // of its own. The rod ends at 0.23, inside the disc whose lower edge is at 0.19.
    const Vec3 centre{0, 0.33f, 0};
    constexpr float kDisc = 0.14f;
    std::vector<Mesh> parts{
        Part(MeshBuilder::Cylinder(0.1f, 0.03f, 10), P::stemBrown, {0, 0.015f, 0}),  // stand
        Part(MeshBuilder::Cylinder(0.015f, 0.2f, 6), P::stemBrown, {0, 0.13f, 0}),
        Part(MeshBuilder::Cylinder(kDisc, 0.05f, 14), P::yellow, centre, {90, 0, 0}),
    };
    constexpr int kRays = 10;
    for (int i = 0; i < kRays; ++i) {
        // The first ray points straight up and the others follow every 36 degrees. Dividing by
        // kRays keeps the last from falling on the first.
        const float a = (90.0f + 360.0f * static_cast<float>(i) / kRays) * Mathf::Deg2Rad;
        const Vec3 dir{std::cos(a), std::sin(a), 0};
        parts.push_back(Part(MeshBuilder::Cone(0.036f, 0.07f, 5), P::orange, centre + dir * (kDisc + 0.04f),
                             ArtShapes::EulerFromUp(dir), {1, 1, 0.6f}));
    }
    // A friendly face on the front.
    std::vector<Vec3> smile;
    for (int i = 0; i <= 6; ++i) {
        // From 205 to 335 degrees is the lower part of a circle, symmetrical about 270, hence a
        // smile. Its z of -0.027 lies just in front of the disc's face at -0.025, so about half of
        // the tube's thickness or more stands out.
        const float a = (205.0f + 130.0f * static_cast<float>(i) / 6.0f) * Mathf::Deg2Rad;
        smile.push_back(centre + Vec3{0.06f * std::cos(a), 0.01f + 0.06f * std::sin(a), -0.027f});
    }
    parts.push_back(Part(ArtShapes::Tube(smile, std::vector<float>(smile.size(), 0.009f), 5), P::orange, {}));
    for (float side : {-1.0f, 1.0f}) {
        // Flat beads centred just in front of the disc's face, so they read as painted on. Their z
        // has to follow the disc's thickness.
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 8, 4), P::orange, centre + Vec3{0.045f * side, 0.035f, -0.026f},
                             {}, {0.016f, 0.022f, 0.008f}));
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 8, 4), kCheek, centre + Vec3{0.085f * side, -0.01f, -0.026f}, {},
                             {0.022f, 0.014f, 0.006f}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Lemon() {
    // A body turned about a lying axis, full in the middle and narrowing to
    // a nub at each end, with a leaf on top.
    constexpr float y = 0.16f;
    // The profile runs along the lemon's length, from nub to nub, and is turned by 90 degrees
    // about z below so that this axis lies along x. The two halves differ a little: the body is
    // fullest at 0.02, not at 0.
    const std::vector<Vec2> body{{0, -0.3f},      {0.03f, -0.29f}, {0.045f, -0.26f}, {0.09f, -0.22f}, {0.135f, -0.15f},
                                 {0.16f, -0.06f}, {0.165f, 0.02f}, {0.155f, 0.1f},   {0.125f, 0.17f}, {0.08f, 0.23f},
                                 {0.04f, 0.265f}, {0.025f, 0.29f}, {0, 0.3f}};
    return MeshBuilder::Merge({
        Part(ArtShapes::Lathe(body, 14), P::yellow, {0, y, 0}, {0, 0, 90}),
        Part(MeshBuilder::Cylinder(0.012f, 0.05f, 6), P::leafGreen, {0.04f, y + 0.155f, 0}, {0, 0, -20}),
        Part(Leaf(0.17f, 0.08f, 0.014f), P::leafGreen, {0.05f, y + 0.165f, -0.01f}, {0, 15, 22}),
    });
}

Mesh Cherries() {
    // Two cherries on bent stems that meet at the top under one leaf.
    const Vec3 top{0.01f, 0.44f, 0};
    std::vector<Mesh> parts;
    const struct {
        Vec3 at;
        // Each cherry's height equals its radius, 0.095 and 0.085, so both rest on y = 0 despite
        // their different sizes. Keep the two values equal when changing one.
        float radius;
    } cherries[] = {{{-0.12f, 0.095f, 0}, 0.095f}, {{0.12f, 0.085f, 0.02f}, 0.085f}};
    for (const auto& c : cherries) {
        parts.push_back(Part(MeshBuilder::Sphere(c.radius, 12, 8), P::red, c.at));
        const Vec3 from = c.at + Vec3{0, c.radius * 0.9f, 0};
        // The middle of the stem is pushed 0.04 outward, away from the other cherry. The left stem
        // starts at (-0.12, 0.1805), heads for (0.01, 0.44) and so bends through about (-0.095,
        // 0.31). Both stems end exactly at top, where the leaf is fixed.
        const Vec3 mid = from + (top - from) * 0.5f + Vec3{(c.at.x < 0 ? -0.04f : 0.04f), 0, 0};
        parts.push_back(Part(ArtShapes::Tube({from, mid, top}, {0.011f, 0.01f, 0.009f}, 5), P::leafGreen, {}));
    }
    parts.push_back(Part(Leaf(0.16f, 0.075f, 0.014f), P::leafGreen, top + Vec3{0, 0, -0.01f}, {0, 20, 20}));
    return MeshBuilder::Merge(parts);
}

Mesh Pear() {
    // A lathe pear: a round bottom, a waist and a narrow top, with its stalk.
    const std::vector<Vec2> body{{0, 0.02f},    {0.1f, 0.0f},  {0.18f, 0.05f},  {0.205f, 0.13f}, {0.185f, 0.22f},
                                 {0.13f, 0.3f}, {0.1f, 0.37f}, {0.085f, 0.43f}, {0.05f, 0.465f}, {0.0f, 0.47f}};
    // The stalk's lower end is at about 0.455, under the pear's top at 0.47, so no gap shows at
    // the join even with its tilt.
    return MeshBuilder::Merge({
        Part(ArtShapes::Lathe(body, 12), P::pearGreen, {}),
        Part(MeshBuilder::Cylinder(0.014f, 0.09f, 6), P::stemBrown, {0.012f, 0.5f, 0}, {0, 0, -15}),
    });
}

Mesh Watermelon() {
    // A slice standing on its rind: the green rind, the red flesh in front
    // of it and dark seeds on the flesh.
    // A little more than half the melon: the cut runs above its middle.
    std::vector<Vec2> rind, flesh;
    constexpr int kPoints = 14;
    for (int i = 0; i <= kPoints; ++i) {
        // The arc covers 210 degrees, from 165 to 375, and both ends have the same height, about
        // 0.083 above the centre for the rind. The outline's closing edge is therefore the level
        // cut. The lowest point is at 270 degrees, 0.32 below the centre, which the lift of 0.32
        // brings to the ground.
        const float a = (165.0f + 210.0f * static_cast<float>(i) / kPoints) * Mathf::Deg2Rad;
        rind.push_back({0.32f * std::cos(a), 0.32f * std::sin(a)});
        flesh.push_back({0.27f * std::cos(a), 0.27f * std::sin(a)});
    }
    // The flesh is extruded 0.01 deeper than the rind, so it comes out in front of the green
    // instead of sharing its surface.
    std::vector<Mesh> parts{
        Part(ArtShapes::Extrude(rind, 0.08f), P::leafGreen, {0, 0.32f, 0}),
        Part(ArtShapes::Extrude(flesh, 0.09f), P::red, {0, 0.32f, 0}),
    };
    // Offsets from the melon's centre, hence the added 0.32 below. They have to stay within the
    // flesh's radius of 0.27; the furthest is about 0.18 out.
    const Vec2 seeds[] = {{-0.14f, -0.07f}, {0, -0.1f}, {0.14f, -0.07f}, {-0.07f, -0.17f}, {0.07f, -0.17f}};
    for (const Vec2& seed : seeds)
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 6, 4), P::stemBrown, {seed.x, 0.32f + seed.y, -0.046f}, {},
                             {0.014f, 0.022f, 0.006f}));
    return MeshBuilder::Merge(parts);
}

Mesh IceCream() {
    // A waffle cone held in a little ring, a pink scoop and a cherry on top.
    std::vector<Mesh> parts{
        Part(MeshBuilder::Cylinder(0.09f, 0.025f, 12), P::beige, {0, 0.0125f, 0}),
        Part(MeshBuilder::Cone(0.125f, 0.3f, 12), P::beige, {0, 0.175f, 0}, {180, 0, 0}),
        Part(MeshBuilder::Sphere(0.15f, 12, 8), P::pink, {0, 0.37f, 0}),
        Part(MeshBuilder::Sphere(0.04f, 8, 6), P::red, {0.01f, 0.545f, 0}),
    };
    // Drips of the scoop over the rim of the cone.
    for (int i = 0; i < 6; ++i) {
        // Six drips, 60 degrees apart. Every second one hangs 0.02 lower, at 0.26 instead of 0.28,
        // so the edge looks uneven.
        const float a = (60.0f * static_cast<float>(i) + 15.0f) * Mathf::Deg2Rad;
        parts.push_back(Part(MeshBuilder::Sphere(0.04f, 8, 4), P::pink,
                             {0.12f * std::cos(a), 0.28f - 0.02f * static_cast<float>(i % 2), 0.12f * std::sin(a)}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Strawberry() {
    // A heart-shaped berry standing on its tip, yellow seeds on the front,
    // a crown of leaves and a stalk.
    const std::vector<Vec2> body{{0, 0},        {0.05f, 0.04f}, {0.12f, 0.12f}, {0.175f, 0.22f},
                                 {0.19f, 0.3f}, {0.17f, 0.36f}, {0.1f, 0.395f}, {0, 0.4f}};
    // The walk begins at the tip, on the axis at y 0, and is widest at 0.3. The seeds below are
    // placed on this same profile, so they follow any change to it.
    std::vector<Mesh> parts{Part(ArtShapes::Lathe(body, 12), P::red, {})};
    for (float s = 1.4f; s < 5.6f; s += 0.7f)
        for (float phi = 200; phi <= 340; phi += 35) {
            Vec3 at, normal;
            // Rows where s in tenths, cut to a whole number, is odd are turned by 17 degrees,
            // about half the 35 between seeds, so they fall between those of the other rows. The
            // angles stay from 200 to 357, within the front half. s stays below 7, the limit for
            // this profile of eight points.
            ProfilePoint(body, s, phi + (static_cast<int>(s * 10) % 2) * 17.0f, at, normal);
            parts.push_back(Part(MeshBuilder::Sphere(1.0f, 6, 4), P::yellow, at, ArtShapes::EulerFromUp(normal),
                                 {0.012f, 0.006f, 0.018f}));
        }
    // A leaf's base is at its origin and it grows along +x, so turning it about y in steps of 72
    // degrees spreads five of them round the stalk.
    for (int i = 0; i < 5; ++i)
        parts.push_back(
            Part(Leaf(0.12f, 0.05f, 0.012f), P::leafGreen, {0, 0.395f, 0}, {0, 72.0f * static_cast<float>(i), -12}));
    parts.push_back(Part(MeshBuilder::Cylinder(0.013f, 0.07f, 6), P::leafGreen, {0, 0.43f, 0}));
    return MeshBuilder::Merge(parts);
}

Mesh Balloons() {
    // Three balloons on strings tied together above a small weight.
    const Vec3 knot{0, 0.06f, 0};
    std::vector<Mesh> parts{
        Part(MeshBuilder::RoundedBox({0.08f, 0.05f, 0.06f}, 0.012f, 1), P::stemBrown, {0, 0.025f, 0})};
    const struct {
        Vec3 at;
        Color color;
    } balloons[] = {{{-0.15f, 0.36f, 0.02f}, P::red}, {{0.15f, 0.38f, 0.0f}, P::blue}, {{0, 0.45f, -0.03f}, P::yellow}};
    for (const auto& b : balloons) {
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 12, 8), b.color, b.at, {}, {0.1f, 0.12f, 0.1f}));
        parts.push_back(Part(MeshBuilder::Cone(0.02f, 0.025f, 6), b.color, b.at + Vec3{0, -0.125f, 0}, {180, 0, 0}));
        // The string starts 0.135 below the balloon's centre, within the small cone that forms its
        // neck. For the red balloon that is (-0.15, 0.225, 0.02); the middle point is shifted
        // 0.015 along x, to about (-0.06, 0.1425, 0.01), so the string isn't quite straight.
        const Vec3 from = b.at + Vec3{0, -0.135f, 0};
        parts.push_back(
            Part(ArtShapes::Tube({from, (from + knot) * 0.5f + Vec3{0.015f, 0, 0}, knot}, {0.004f, 0.004f, 0.004f}, 4),
                 P::stemBrown, {}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Sailboat() {
    // A red hull on a blue wave, a brown mast and a yellow sail.
    Mesh hull = ArtShapes::Extrude({{-0.27f, 0.1f}, {0.29f, 0.1f}, {0.2f, 0}, {-0.2f, 0}}, 0.14f);
    Mesh sail = ArtShapes::Extrude({{0.0f, 0.0f}, {0.0f, 0.3f}, {0.2f, 0.0f}}, 0.015f);
    // The jib's outline runs towards -x and the sail's towards +x. They are placed at -0.02 and
    // 0.02, which leaves a narrow gap on each side of the mast of radius 0.012.
    Mesh jib = ArtShapes::Extrude({{0.0f, 0.0f}, {0.0f, 0.24f}, {-0.14f, 0.0f}}, 0.015f);
    // The hull's bottom at 0.04 is just below the top of the wave at 0.05, so the boat sits in the
    // water. The mast rises from the deck at 0.14 to 0.52, where the pennant hangs with its edge
    // inside the mast.
    return MeshBuilder::Merge({
        Part(MeshBuilder::Cylinder(1.0f, 0.05f, 14), P::blue, {0, 0.025f, 0}, {}, {0.32f, 1, 0.2f}),
        Part(std::move(hull), P::red, {0, 0.04f, 0}),
        Part(MeshBuilder::Cylinder(0.012f, 0.38f, 6), P::stemBrown, {0, 0.33f, 0}),
        Part(std::move(sail), P::yellow, {0.02f, 0.17f, 0}),
        Part(std::move(jib), P::yellow, {-0.02f, 0.17f, 0}),
        Part(ArtShapes::Extrude({{0, 0}, {0.08f, -0.025f}, {0, -0.05f}}, 0.01f), P::red, {0.006f, 0.52f, 0}),
    });
}

Mesh Flower() {
    // A flower in a terracotta pot: stem and two leaves, red petals round a yellow heart.
    const std::vector<Vec2> pot{{0, 0},         {0.1f, 0},      {0.13f, 0.15f}, {0.15f, 0.16f},
                                {0.15f, 0.19f}, {0.12f, 0.19f}, {0.11f, 0.17f}, {0, 0.17f}};
    // The stem ends at this height, 0.47, and the head lies 0.02 in front of it, so the stem stays
    // behind the petals. The pot's inside ends at 0.17, where the stem begins.
    const Vec3 head{0, 0.47f, -0.02f};
    std::vector<Mesh> parts{
        Part(ArtShapes::Lathe(pot, 12), P::orange, {}),
        Part(MeshBuilder::Cylinder(0.014f, 0.3f, 6), P::leafGreen, {0, 0.32f, 0}),
        Part(Leaf(0.13f, 0.06f, 0.012f), P::leafGreen, {0.01f, 0.27f, 0}, {0, 0, 30}),
        Part(Leaf(0.12f, 0.055f, 0.012f), P::leafGreen, {-0.01f, 0.31f, 0}, {0, 180, 30}),
        Part(MeshBuilder::Sphere(0.045f, 10, 6), P::yellow, head + Vec3{0, 0, -0.012f}),
    };
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i) * Mathf::Deg2Rad;
        // Each petal is an ellipsoid turned by the same angle it is placed at, so its long side
        // points away from the centre. It reaches from 0.015 to 0.125, and the yellow heart of
        // radius 0.045 covers the inner ends.
        parts.push_back(Part(MeshBuilder::Sphere(1.0f, 8, 6), P::red,
                             head + Vec3{0.07f * std::cos(a), 0.07f * std::sin(a), 0},
                             {0, 0, 60.0f * static_cast<float>(i)}, {0.055f, 0.035f, 0.015f}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Rainbow() {
    // Five bands arching from one white cloud to another.
    constexpr Color kCloud{0.97f, 0.97f, 0.98f};
    const Color bands[] = {P::red, P::orange, P::yellow, P::leafGreen, P::blue};
    std::vector<Mesh> parts;
    for (int b = 0; b < 5; ++b) {
        // The radii fall from 0.3 to 0.132 in steps of 0.042, twice the tube's radius of 0.021, so
        // the bands touch without a gap or an overlap. Change the two together.
        const float r = 0.3f - 0.042f * static_cast<float>(b);
        std::vector<Vec3> arc;
        for (int i = 0; i <= 14; ++i) {
            // From 0 to pi is a half circle, so each band starts and ends at y = 0.08.
            const float a = Mathf::PI * static_cast<float>(i) / 14.0f;
            arc.push_back({r * std::cos(a), 0.08f + r * std::sin(a), 0});
        }
        parts.push_back(Part(ArtShapes::Tube(arc, std::vector<float>(arc.size(), 0.021f), 6), bands[b], {}));
    }
    // The clouds sit at 0.215, about the middle of the bands' feet. Their puffs cover 0.095 to
    // 0.335, and the bands only 0.111 to 0.321, so all the open ends are hidden.
    for (float side : {-1.0f, 1.0f})
        for (const Vec3& puff : {Vec3{0, 0.07f, 0}, Vec3{0.06f, 0.05f, -0.01f}, Vec3{-0.06f, 0.05f, -0.01f}})
            parts.push_back(Part(MeshBuilder::Sphere(0.06f, 8, 6), kCloud, Vec3{side * 0.215f, 0, 0} + puff));
    return MeshBuilder::Merge(parts);
}

Mesh Cake() {
    // A sponge with pink icing dripping down, a cherry and a lit candle.
    std::vector<Mesh> parts{
        Part(MeshBuilder::Cylinder(0.22f, 0.18f, 16), P::beige, {0, 0.09f, 0}),
        Part(MeshBuilder::Cylinder(0.228f, 0.05f, 16), P::pink, {0, 0.2f, 0}),
        Part(MeshBuilder::Sphere(0.04f, 8, 6), P::red, {-0.09f, 0.26f, -0.05f}),
        Part(MeshBuilder::Cylinder(0.018f, 0.16f, 6), P::yellow, {0.04f, 0.305f, 0}),
        Part(MeshBuilder::Sphere(1.0f, 8, 6), P::orange, {0.04f, 0.415f, 0}, {}, {0.022f, 0.04f, 0.022f}),
    };
    for (int i = 0; i < 10; ++i) {
        const float a = (36.0f * static_cast<float>(i) + 8.0f) * Mathf::Deg2Rad;
        // The lengths repeat as 0.1, 0.07 and 0.04, so the icing runs down unevenly. The centres
        // lie at 0.222, right at the sponge's side, which leaves each drip half sunk in it.
        parts.push_back(Part(MeshBuilder::Capsule(0.024f, 0.1f - 0.03f * static_cast<float>(i % 3), 6), P::pink,
                             {0.222f * std::cos(a), 0.17f, 0.222f * std::sin(a)}));
    }
    return MeshBuilder::Merge(parts);
}

Mesh Rocket() {
    // A blue rocket on a launch pad: red nose and fins, a yellow porthole with
    // a dark rim, an orange flame under it.
    const std::vector<Vec2> body{{0, 0.1f}, {0.07f, 0.1f}, {0.095f, 0.16f}, {0.1f, 0.3f}, {0.09f, 0.4f}, {0, 0.4f}};
    const std::vector<Vec2> nose{{0, 0.39f}, {0.09f, 0.39f}, {0.07f, 0.46f}, {0.03f, 0.51f}, {0, 0.52f}};
    // The nose starts at 0.39 with the body's radius of 0.09, inside a body that ends at 0.4, so
    // no seam shows. The porthole's yellow disc is smaller than its dark rim but reaches 0.006
    // further forward, which leaves the rim visible around it.
    std::vector<Mesh> parts{
        Part(MeshBuilder::Cylinder(0.17f, 0.03f, 14), P::darkBlue, {0, 0.015f, 0}),
        Part(ArtShapes::Lathe(body, 12), P::blue, {}),
        Part(ArtShapes::Lathe(nose, 12), P::red, {}),
        Part(MeshBuilder::Cone(0.045f, 0.08f, 8), P::orange, {0, 0.07f, 0}, {180, 0, 0}),
        Part(MeshBuilder::Cylinder(0.045f, 0.02f, 12), P::darkBlue, {0, 0.29f, -0.092f}, {90, 0, 0}),
        Part(MeshBuilder::Cylinder(0.033f, 0.024f, 12), P::yellow, {0, 0.29f, -0.096f}, {90, 0, 0}),
    };
    // The fins stand 120 degrees apart. Their outline begins at radius 0.07 to 0.085, within the
    // body's surface, so turning it about the y axis keeps each one attached.
    for (int i = 0; i < 3; ++i)
        parts.push_back(
            Part(ArtShapes::Extrude({{0.07f, 0.1f}, {0.16f, 0.03f}, {0.16f, 0.12f}, {0.085f, 0.22f}}, 0.016f), P::red,
                 {}, {0, 90.0f + 120.0f * static_cast<float>(i), 0}));
    return MeshBuilder::Merge(parts);
}

// Ties an id to a plain function without arguments. A new item needs a builder above and a row in
// the table below; lookup and listing both follow from the table.
struct ItemBuilder {
    const char* id;
    Mesh (*build)();
};
// Ids are compared exactly, case included, and the first match wins, so a repeated id would never
// reach its second builder. The row order is also the order of ItemModelIds().
constexpr ItemBuilder kItems[] = {{"apple", Apple},       {"banana", Banana},
                                  {"cup", Cup},           {"mushroom", Mushroom},
                                  {"house", House},       {"fish", Fish},
                                  {"carrot", Carrot},     {"sun", Sun},
                                  {"lemon", Lemon},       {"cherries", Cherries},
                                  {"pear", Pear},         {"watermelon", Watermelon},
                                  {"icecream", IceCream}, {"strawberry", Strawberry},
                                  {"balloons", Balloons}, {"sailboat", Sailboat},
                                  {"flower", Flower},     {"rainbow", Rainbow},
                                  {"cake", Cake},         {"rocket", Rocket}};

}  // namespace

// Looks the id up in the table and runs that one builder, so each call makes a new mesh. An
// unknown id doesn't fail: the caller still gets a model, and the log names the id.
Mesh BuildItemModel(const std::string& itemId) {
    Mesh model;
    bool known = false;
    for (const ItemBuilder& item : kItems)
        if (itemId == item.id) {
            model = item.build();
            known = true;
            break;
        }
    if (!known) {
        Log::Warning("BuildItemModel(): unknown item id \"" + itemId + "\"; showing a grey box");
        model = Part(MeshBuilder::Box({0.3f, 0.3f, 0.3f}), kGrey, {});
    }
    // Done here for every model, the grey box included, so builders needn't end at y = 0
    // themselves. The banana relies on it, being built wholly below the origin, and so does the
    // box, which is built around it.
    ArtShapes::PlaceOnGround(model);
    // An unknown id gives the fixed name, so the placeholder can be told from a real item by its
    // mesh name.
    model.SetName(known ? itemId : "UnknownItem");
    return model;
}

// Lists the ids in table order as new strings. Each of them is one that BuildItemModel() knows,
// since both read the same table.
std::vector<std::string> ItemModelIds() {
    std::vector<std::string> ids;
    for (const ItemBuilder& item : kItems) ids.emplace_back(item.id);
    return ids;
}

}  // namespace pd
