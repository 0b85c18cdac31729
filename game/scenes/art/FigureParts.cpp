// The figures' parts. Sections: helpers, face, hair, hats, glasses and
// facial hair, head, arm.

#include "game/scenes/art/FigureParts.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtShapes.h"

namespace pd {

namespace {

// ---- helpers ---------------------------------------------------------------

constexpr Color kEyeWhite{0.98f, 0.98f, 0.97f};
constexpr Color kPupil{0.10f, 0.09f, 0.12f};
constexpr Color kMouth{0.55f, 0.16f, 0.18f};
constexpr Color kCheek{0.96f, 0.55f, 0.55f};
constexpr Color kGold{0.95f, 0.76f, 0.26f};
constexpr Color kGem{0.85f, 0.15f, 0.35f};

// Forwards to ArtShapes::Part with defaults for turn and scale, so most calls give a mesh, a
// colour and a position. The mesh comes by value and is moved on, so a temporary from a builder is
// passed along without a copy.
Mesh Part(Mesh m, Color c, Vec3 t, Vec3 euler = {}, Vec3 s = Vec3::One()) {
    return ArtShapes::Part(std::move(m), c, t, euler, s);
}

// Scales the three colour channels and leaves alpha alone. Nothing is clamped, so keep f between 0
// and 1.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A point on the head's sphere of radius r seen from +z at (x, y), pushed
// out by `lift`.
Vec3 OnFace(float r, float x, float y, float lift = 0) {
    // The max() keeps the square root real when (x, y) lies outside the circle of radius r. Then z
    // is 0 and the normalising below pulls the point back to the head's outline. For the cheek at
    // (0.58r, -0.22r), z is about 0.78r.
    const float z = std::sqrt(std::max(r * r - x * x - y * y, 0.0f));
    // A negative lift sinks the part into the head, as the eyes and cheeks do; a lift of 0 puts
    // its centre on the skin, so about half of it shows.
    return Vec3{x, y, z}.Normalized() * (r + lift);
}

// A ring of `radius` (tube `thickness`) in the XY plane around `centre`.
Mesh Ring(Vec3 centre, float radius, float thickness, Color c) {
    std::vector<Vec3> path;
    std::vector<float> radii;
    constexpr int kSteps = 14;
    // The loop runs to kSteps inclusive: the 15th point falls on the first again, which closes the
    // ring. Stopping one short would leave a gap of one segment.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / kSteps;
        path.push_back(centre + Vec3{radius * std::cos(a), radius * std::sin(a), 0});
        radii.push_back(thickness);
    }
    return Part(ArtShapes::Tube(path, radii, 5, {0, 0, 1}), c, {});
}

// A dome of hair over the head: a shell from `low` (its rim's height below
// the centre as a fraction of r; negative: above) over the top, tilted back
// by `tilt` degrees so it reaches lower at the back than at the front.
Mesh HairDome(float r, float thickness, float low, float tilt, Color c) {
    // The profile is a walk of (radius, y) points from the rim up to the crown, which Lathe turns
    // about the y axis. It is built around the origin, so a caller that wants the dome elsewhere
    // has to move the result.
    std::vector<Vec2> profile;
    const float outer = r + thickness;
    // The rim ends up at y = -low * outer. Short hair passes low 0.05 and thickness 0.06r, so it
    // ends at about -0.053r; the cap passes -0.3 and ends above the centre. The clamp keeps asin
    // within its domain.
    const float start = std::asin(Clamp(-low, -1.0f, 1.0f));  // latitude where the shell ends
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
        const float lat = start + (Mathf::PI * 0.5f - start) * static_cast<float>(i) / kSteps;
        profile.push_back({outer * std::cos(lat), outer * std::sin(lat)});
    }
    // The cosine of a rounded half pi isn't exactly 0, so the last point is put on the axis by
    // hand to close the crown in a single point.
    profile.back().x = 0;
    // Close the rim underneath so the shell has no open edge.
    profile.insert(profile.begin(), {r * 0.98f * std::cos(start), outer * std::sin(start)});
    // Both inserts go to the front, so this one must come second: the walk then runs from the axis
    // to the inner rim, the outer rim and up the outside. Swapping them would fold the underside
    // over itself.
    profile.insert(profile.begin(), {0, outer * std::sin(start)});
    return Part(ArtShapes::Lathe(profile, 12), c, {}, {-tilt, 0, 0});
}

// ---- face ------------------------------------------------------------------

void AddFace(std::vector<Mesh>& parts, const HeadStyle& s, float r) {
    for (float side : {-1.0f, 1.0f}) {
        // Sunk by 0.02r so that the white sits in the head. The pupil and the highlight are offset
        // from this point, so moving the eye moves all three.
        const Vec3 eye = OnFace(r, side * 0.36f * r, 0.12f * r, -0.02f * r);
        parts.push_back(Part(MeshBuilder::Sphere(0.17f * r, 8, 6), kEyeWhite, eye, {}, {1, 1.15f, 0.7f}));
        // The white is flattened to a depth of about 0.12r, while the pupil reaches 0.2r in front
        // of the eye's centre, so it stands clear of the white. The highlight after it reaches
        // 0.205r, just enough to show on the pupil.
        parts.push_back(Part(MeshBuilder::Sphere(0.1f * r, 8, 5), kPupil, eye + Vec3{0, -0.01f * r, 0.1f * r}));
        parts.push_back(
            Part(MeshBuilder::Sphere(0.035f * r, 5, 3), kEyeWhite, eye + Vec3{0.03f * r, 0.03f * r, 0.17f * r}));
        parts.push_back(Part(MeshBuilder::Sphere(0.15f * r, 8, 5), kCheek,
                             OnFace(r, side * 0.58f * r, -0.22f * r, -0.05f * r), {}, {1, 0.6f, 0.4f}));
        // Ears.
        parts.push_back(Part(MeshBuilder::Sphere(0.22f * r, 8, 5), Darker(s.skin, 0.95f), {side * 0.97f * r, 0, 0}, {},
                             {0.5f, 1, 0.8f}));
    }
    // With no lift the nose's centre lies on the skin, so half the ball sticks out.
    parts.push_back(Part(MeshBuilder::Sphere(0.13f * r, 8, 5), Darker(s.skin, 0.9f), OnFace(r, 0, -0.1f * r)));
    // The smile: a thin tube along a shallow U below the nose.
    std::vector<Vec3> smile;
    std::vector<float> radii;
    constexpr int kSteps = 8;
    // u runs from -1 to 1 across the mouth, and the u * u term lifts the corners: y is -0.42r in
    // the middle and -0.30r at both ends. OnFace then bends the line round the head, so the tube
    // doesn't cut through the cheeks.
    for (int i = 0; i <= kSteps; ++i) {
        const float u = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
        smile.push_back(OnFace(r, 0.3f * r * u, -0.42f * r + 0.12f * r * u * u, 0.005f * r));
        radii.push_back(0.045f * r);
    }
    parts.push_back(Part(ArtShapes::Tube(smile, radii, 5, {0, 0, 1}), kMouth, {}));
}

// ---- hair ------------------------------------------------------------------

void AddHair(std::vector<Mesh>& parts, const HeadStyle& s, float r) {
    // The hair is built without regard to the hat, so a style with both gets both meshes, one over
    // the other.
    const Color c = s.hairColor;
    switch (s.hair) {
        case HairStyle::None:
            break;
        case HairStyle::Short:
            parts.push_back(HairDome(r, 0.06f * r, 0.05f, 25, c));
            break;
        case HairStyle::Bun:
            parts.push_back(HairDome(r, 0.05f * r, 0.1f, 22, c));
            parts.push_back(Part(MeshBuilder::Sphere(0.42f * r, 10, 7), c, {0, 0.95f * r, -0.45f * r}));
            break;
        case HairStyle::Bob:
            parts.push_back(HairDome(r, 0.08f * r, 0.1f, 30, c));
            // The side panels run from 0.4r in front of the centre to 0.8r behind it, which leaves
            // the face clear. The box after the loop fills in the back between them.
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Part(MeshBuilder::RoundedBox({0.3f * r, 1.05f * r, 1.2f * r}, 0.1f * r, 1), c,
                                     {side * 0.92f * r, -0.25f * r, -0.2f * r}));
            parts.push_back(Part(MeshBuilder::RoundedBox({1.7f * r, 1.1f * r, 0.35f * r}, 0.1f * r, 1), c,
                                 {0, -0.2f * r, -0.8f * r}));
            break;
        case HairStyle::Curly: {
            parts.push_back(HairDome(r, 0.04f * r, 0.05f, 20, c));
            // Curls round the sides and the back in two rows, and over the
            // crown; the forehead stays clear.
            constexpr int kCurls = 9;
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < kCurls; ++i) {
                    // The angle is measured from +z, the face's direction, and runs from 70 to 290
                    // degrees in steps of 27.5. The 70 degrees on either side of the nose
                    // therefore get no curls.
                    const float a = (70.0f + 220.0f * static_cast<float>(i) / (kCurls - 1)) * Mathf::Deg2Rad;
                    const float lat = row == 0 ? 0.05f : 0.6f;
                    const Vec3 at{std::cos(lat) * std::sin(a), std::sin(lat), std::cos(lat) * std::cos(a)};
                    // One curl in three is darker. Adding the row shifts the pattern by one: curls
                    // 0, 3 and 6 in the lower row, but 2, 5 and 8 in the upper.
                    parts.push_back(
                        Part(MeshBuilder::Sphere(0.32f * r, 7, 5), (i + row) % 3 ? c : Darker(c, 0.85f), at * r));
                }
            for (float x : {-0.35f, 0.0f, 0.35f})
                parts.push_back(Part(MeshBuilder::Sphere(0.34f * r, 7, 5), c, Vec3{x, 0.92f, 0.25f} * r));
            break;
        }
        case HairStyle::Pigtails:
            parts.push_back(HairDome(r, 0.05f * r, 0.05f, 24, c));
            for (float side : {-1.0f, 1.0f}) {
                parts.push_back(Part(MeshBuilder::Sphere(0.12f * r, 6, 4), {0.9f, 0.25f, 0.45f},
                                     {side * 0.95f * r, 0.15f * r, -0.3f * r}));
                parts.push_back(Part(MeshBuilder::Capsule(0.2f * r, 0.9f * r, 8), c,
                                     {side * 1.12f * r, -0.25f * r, -0.35f * r}, {0, 0, side * -18.0f}));
            }
            break;
        case HairStyle::Spiky: {
            parts.push_back(HairDome(r, 0.05f * r, 0.05f, 28, c));
            constexpr int kSpikes = 7;
            for (int i = 0; i < kSpikes; ++i) {
                // Seven spikes give angles from -75 to 75 degrees in steps of 25, with spike 3
                // upright at 0. Dividing by kSpikes - 1 puts a spike on both ends and needs at
                // least two spikes.
                const float a = (static_cast<float>(i) / (kSpikes - 1) - 0.5f) * 150.0f;  // degrees across the top
                // The roll is 0.6 of the angle, so the outer spikes lean 45 degrees sideways. The
                // pitch is largest in the middle, 20 degrees against about 9 at the ends, which
                // bends the row into an arc.
                const Vec3 dir = Quat::Euler(-5 - 15 * std::cos(a * Mathf::Deg2Rad), 0, -a * 0.6f) * Vec3{0, 1, 0};
                parts.push_back(Part(MeshBuilder::Cone(0.28f * r, 1.2f * r, 5), i % 2 ? c : Darker(c, 0.8f),
                                     dir * (1.15f * r), ArtShapes::EulerFromUp(dir)));
            }
            break;
        }
        // No dome here: the top of the head stays bare between the two tufts.
        case HairStyle::SideTufts:
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Part(MeshBuilder::Sphere(0.3f * r, 8, 5), c, {side * 0.88f * r, 0.15f * r, -0.3f * r},
                                     {}, {0.6f, 1, 1.2f}));
            break;
    }
}

// ---- hats ------------------------------------------------------------------

void AddHat(std::vector<Mesh>& parts, const HeadStyle& s, float r) {
    const Color c = s.hatColor;
    switch (s.hat) {
        case HatStyle::None:
            break;
        case HatStyle::Beret:
            parts.push_back(Part(MeshBuilder::Cylinder(1.0f * r, 0.22f * r, 12), c, {0.12f * r, 0.92f * r, -0.05f * r},
                                 {-8, 0, -14}, {1, 1, 1}));
            parts.push_back(Part(MeshBuilder::Cylinder(0.07f * r, 0.18f * r, 5), Darker(c, 0.8f),
                                 {0.2f * r, 1.1f * r, -0.05f * r}, {0, 0, -14}));
            break;
        case HatStyle::TopHat:
            parts.push_back(Part(MeshBuilder::Cylinder(1.25f * r, 0.06f * r, 14), c, {0, 0.82f * r, 0}));
            parts.push_back(Part(MeshBuilder::Cylinder(0.75f * r, 1.1f * r, 12), c, {0, 1.38f * r, 0}));
            // The band is 0.01r wider than the crown of the hat, so it shows instead of sharing
            // its surface.
            parts.push_back(
                Part(MeshBuilder::Cylinder(0.76f * r, 0.18f * r, 12), {0.75f, 0.12f, 0.15f}, {0, 0.96f * r, 0}));
            break;
        case HatStyle::Cap:
            // A negative low lifts the rim to about 0.32r, just above the tops of the eye whites
            // at about 0.31r. Lowering it would cover the eyes.
            parts.push_back(HairDome(r, 0.08f * r, -0.3f, 0, c));
            parts.push_back(Part(MeshBuilder::RoundedBox({1.1f * r, 0.06f * r, 0.7f * r}, 0.03f * r, 1),
                                 Darker(c, 0.85f), {0, 0.38f * r, 1.05f * r}, {-10, 0, 0}));
            parts.push_back(Part(MeshBuilder::Sphere(0.1f * r, 5, 3), Color::White(), {0, 1.08f * r, 0}));
            break;
        case HatStyle::Crown: {
            // The profile ends on its first point and never touches the axis, so the lathe gives a
            // hollow band with an inner wall, 0.08r thick.
            parts.push_back(Part(
                ArtShapes::Lathe(
                    {{0.7f * r, 0}, {0.78f * r, 0}, {0.78f * r, 0.3f * r}, {0.7f * r, 0.3f * r}, {0.7f * r, 0}}, 10),
                kGold, {0, 0.75f * r, 0}));
            constexpr int kPoints = 5;
            for (int i = 0; i < kPoints; ++i) {
                // Dividing by kPoints rather than kPoints - 1 keeps the last point off the first.
                // Angle 0 is +z, so one point stands over the face, and 0.74r is the middle of the
                // band's wall.
                const float a = 2 * Mathf::PI * static_cast<float>(i) / kPoints;
                const Vec3 at{0.74f * r * std::sin(a), 1.2f * r, 0.74f * r * std::cos(a)};
                parts.push_back(Part(MeshBuilder::Cone(0.16f * r, 0.35f * r, 4), kGold, at));
                parts.push_back(Part(MeshBuilder::Sphere(0.07f * r, 5, 3), kGem, at + Vec3{0, 0.2f * r, 0}));
            }
            break;
        }
        case HatStyle::Bowler:
            parts.push_back(Part(MeshBuilder::Cylinder(1.18f * r, 0.06f * r, 14), c, {0, 0.7f * r, 0}));
            parts.push_back(HairDome(0.82f * r, 0.02f * r, 0.0f, 0, c));
            // HairDome has no position argument, so the dome is raised after it is added. This
            // works on parts.back() and has to follow that push_back directly.
            MeshBuilder::Transform(parts.back(), Vec3{0, 0.72f * r, 0});
            parts.push_back(
                Part(MeshBuilder::Cylinder(0.85f * r, 0.12f * r, 12), {0.55f, 0.35f, 0.2f}, {0, 0.78f * r, 0}));
            break;
    }
}

// ---- glasses and facial hair ----------------------------------------------

void AddGlassesAndFacialHair(std::vector<Mesh>& parts, const HeadStyle& s, float r) {
    const Color g = s.glassesColor;
    // The eye's centre lies at about 0.91r and its highlight ends at about 1.11r, so 1.12r just
    // clears it. Larger pupils or eyes that stand further out need a larger value here.
    const float z = 1.12f * r;  // in front of the pupils
    switch (s.glasses) {
        case GlassesStyle::None:
            break;
        case GlassesStyle::Round:
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Ring({side * 0.36f * r, 0.12f * r, z}, 0.24f * r, 0.04f * r, g));
            // The rings' centre lines are 0.24r apart at their nearest, and the 0.25r bridge spans
            // that.
            parts.push_back(Part(MeshBuilder::Box({0.25f * r, 0.05f * r, 0.05f * r}), g, {0, 0.16f * r, z}));
            break;
        case GlassesStyle::Square:
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 c{side * 0.37f * r, 0.12f * r, z};
                for (float dy : {-0.2f, 0.2f})
                    parts.push_back(
                        Part(MeshBuilder::Box({0.5f * r, 0.07f * r, 0.06f * r}), g, c + Vec3{0, dy * r, 0}));
                for (float dx : {-0.22f, 0.22f})
                    parts.push_back(
                        Part(MeshBuilder::Box({0.07f * r, 0.45f * r, 0.06f * r}), g, c + Vec3{dx * r, 0, 0}));
            }
            parts.push_back(Part(MeshBuilder::Box({0.2f * r, 0.06f * r, 0.06f * r}), g, {0, 0.18f * r, z}));
            break;
    }
    // Facial hair takes the hair colour, even for a head whose hair style is None.
    const Color h = s.hairColor;
    switch (s.facialHair) {
        case FacialHair::None:
            break;
        case FacialHair::Moustache:
            // Each half is about 0.3r long to either side of its centre at 0.17r, so the two
            // overlap under the nose. The turn changes sign with the side to mirror them.
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Part(MeshBuilder::Sphere(0.2f * r, 8, 5), h, OnFace(r, side * 0.17f * r, -0.27f * r),
                                     {0, 0, side * 20.0f}, {1.5f, 0.55f, 0.6f}));
            break;
        case FacialHair::Beard:
            // The beard's top lies at about -0.43r, just under the lowest point of the smile at
            // -0.42r, so the mouth stays visible.
            parts.push_back(
                Part(MeshBuilder::Sphere(0.6f * r, 10, 6), h, {0, -0.8f * r, 0.35f * r}, {}, {1.15f, 0.62f, 0.95f}));
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Part(MeshBuilder::Sphere(0.18f * r, 8, 5), h, OnFace(r, side * 0.16f * r, -0.28f * r),
                                     {0, 0, side * 15.0f}, {1.4f, 0.6f, 0.6f}));
            break;
    }
}

}  // namespace

// ---- head ------------------------------------------------------------------

Mesh BuildHead(const HeadStyle& style, float radius) {
    // Every size and offset in the helpers is a fraction of the radius, so the head scales as a
    // whole. Each helper only appends to this list, and the merge at the end turns it into one
    // mesh.
    std::vector<Mesh> parts{Part(MeshBuilder::Sphere(radius, 14, 9), style.skin, {})};
    AddFace(parts, style, radius);
    AddHair(parts, style, radius);
    AddHat(parts, style, radius);
    AddGlassesAndFacialHair(parts, style, radius);
    Mesh head = MeshBuilder::Merge(parts);
    head.SetName("Head");
    return head;
}

// ---- arm -------------------------------------------------------------------

Mesh BuildArm(Color sleeve, Color skin, float length, float thickness) {
    // The shoulder is the mesh's origin, so turning the arm about its origin swings it from there.
    // The hand is 1.15 times as thick as the sleeve, which makes it stand out at the end.
    Mesh arm = MeshBuilder::Merge({
        Part(MeshBuilder::Capsule(thickness, length, 8, MeshBuilder::Shade::Flat), sleeve, {0, -length * 0.45f, 0}),
        Part(MeshBuilder::Sphere(thickness * 1.15f, 8, 6), skin, {0, -length, 0}),
    });
    arm.SetName("Arm");
    return arm;
}

}  // namespace pd
