// The shape kit. Every triangle is added through AddOriented(), which turns
// it to face a hint direction, so no builder below has to get the winding
// right by hand.

#include "game/scenes/art/ArtShapes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace pd {

namespace {

uint32_t AddVertex(Mesh& m, Vec3 p) {
    m.positions.push_back(p);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds triangle (a, b, c) facing `hint`: the winding is flipped when the
// triangle's front would point away from it.
void AddOriented(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 hint) {
    // The cross product points out of the front face. A result of exactly 0 against the hint keeps
    // the given order.
    const Vec3 n = Vec3::Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (Vec3::Dot(n, hint) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Must run after the last vertex and triangle are in, since normals and bounds are both computed
// from them.
void Finish(Mesh& m, MeshBuilder::Shade shade) {
    m.RecalculateNormals(shade == MeshBuilder::Shade::Flat ? Mesh::NormalMode::Flat : Mesh::NormalMode::Smooth);
    m.RecalculateBounds();
}

// Positive when b turns counter-clockwise from a, zero when they are parallel.
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square walked counter-clockwise sums to 2 and returns 1.
float SignedArea(const std::vector<Vec2>& poly) {
    float area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) area += Cross2(poly[i], poly[(i + 1) % poly.size()]);
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner that only
// touches an ear's edge still blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; triangles as index
// triples into `poly`, counter-clockwise. A degenerate rest (collinear
// corners) is closed with a fan so the loop always ends.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& poly) {
    std::vector<uint32_t> left(poly.size()), out;
    for (std::size_t i = 0; i < poly.size(); ++i) left[i] = static_cast<uint32_t>(i);
    // Each pass cuts off one ear, a convex corner whose triangle holds no other remaining corner.
    // A pentagon loses two ears here and the fan below adds the third triangle.
    while (left.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const uint32_t ip = left[(i + left.size() - 1) % left.size()], ic = left[i],
                           in = left[(i + 1) % left.size()];
            const Vec2 a = poly[ip], b = poly[ic], c = poly[in];
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (uint32_t j : left)
                if (j != ip && j != ic && j != in && InTriangle(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            // The ear's triangle is stored before its tip leaves the list; its two neighbours then
            // become adjacent.
            out.insert(out.end(), {ip, ic, in});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;
    }
    for (std::size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

}  // namespace

Mesh ArtShapes::Lathe(const std::vector<Vec2>& profile, int segments, Shade shade) {
    assert(profile.size() >= 2 && "pd::ArtShapes::Lathe(): the profile needs at least two points");
    segments = std::max(segments, 3);
    Mesh m;
    m.SetName("Lathe");
    const auto seg = static_cast<uint32_t>(segments);
    // Ring k starts at index k * seg. A point on the axis still gets seg coinciding vertices, so
    // this indexing holds for every ring.
    for (const Vec2& p : profile)
        for (uint32_t i = 0; i < seg; ++i) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            AddVertex(m, {p.x * std::cos(phi), p.y, p.x * std::sin(phi)});
        }
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        const Vec2 lo = profile[k], hi = profile[k + 1];
        // Both ends lie on the axis, so the band has no surface.
        if (lo.x <= 0 && hi.x <= 0) continue;
        // The right-hand normal of the walk, in the (radius, y) plane.
        const Vec2 n{hi.y - lo.y, -(hi.x - lo.x)};
        for (uint32_t i = 0; i < seg; ++i) {
            const uint32_t a = k * seg + i, b = k * seg + (i + 1) % seg;
            const uint32_t d = (k + 1) * seg + i, c = (k + 1) * seg + (i + 1) % seg;
            const float phi = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            // The profile normal turned to the middle of this quad. A wall walked upwards from (1,
            // 0) to (1, 2) has n = (2, 0), facing outwards; walked downwards it is (-2, 0), facing
            // the axis.
            const Vec3 hint{n.x * std::cos(phi), n.y, n.x * std::sin(phi)};
            // At a pole two corners of the quad coincide, a and b below or c and d above, so the
            // triangle using both would have no area and is left out.
            if (lo.x > 0) AddOriented(m, a, b, c, hint);
            if (hi.x > 0) AddOriented(m, a, c, d, hint);
        }
    }
    Finish(m, shade);
    // The loop finds normals by vertex index, so it needs one normal per vertex in the order the
    // rings were added.
    if (shade == Shade::Smooth) {
        // A pole's ring is one point: give it one normal, the mean of its copies.
        for (std::size_t k = 0; k < profile.size(); ++k) {
            if (profile[k].x > 0) continue;
            Vec3 sum{};
            for (uint32_t i = 0; i < seg; ++i) sum += m.normals[k * seg + i];
            for (uint32_t i = 0; i < seg; ++i) m.normals[k * seg + i] = sum.Normalized();
        }
    }
    return m;
}

Mesh ArtShapes::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, Vec3 side,
                     Shade shade) {
    assert(path.size() >= 2 && radii.size() == path.size() &&
           "pd::ArtShapes::Tube(): needs at least two points and one radius per point");
    sides = std::max(sides, 3);
    Mesh m;
    m.SetName("Tube");
    const auto n = static_cast<uint32_t>(sides);
    const std::size_t count = path.size();
    std::vector<Vec3> tangents(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Inner points take the direction between their two neighbours, so the ring at a
        // right-angled bend stands at 45 degrees to both legs. The ends use their single segment.
        const Vec3 prev = path[k == 0 ? 0 : k - 1], next = path[k + 1 < count ? k + 1 : k];
        tangents[k] = (next - prev).Normalized();
        const Vec3 t = tangents[k];
        // Removes the part of `side` along the tangent, leaving u across the path; a `side`
        // parallel to the tangent would leave nothing to normalize. Using the same `side` at every
        // ring lines up vertex i from ring to ring.
        const Vec3 u = (side - t * Vec3::Dot(side, t)).Normalized(), v = Vec3::Cross(t, u);
        for (uint32_t i = 0; i < n; ++i) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
            AddVertex(m, path[k] + (u * std::cos(phi) + v * std::sin(phi)) * radii[k]);
        }
    }
    for (uint32_t k = 0; k + 1 < count; ++k) {
        const bool loOpen = radii[k] > 0, hiOpen = radii[k + 1] > 0;
        if (!loOpen && !hiOpen) continue;
        const Vec3 mid = (path[k] + path[k + 1]) * 0.5f;
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t a = k * n + i, b = k * n + (i + 1) % n, d = (k + 1) * n + i, c = (k + 1) * n + (i + 1) % n;
            // Points from the middle of the segment's axis to the centre of the quad, which is
            // outwards.
            const Vec3 hint = (m.positions[a] + m.positions[b] + m.positions[c] + m.positions[d]) * 0.25f - mid;
            if (loOpen) AddOriented(m, a, b, c, hint);
            if (hiOpen) AddOriented(m, a, c, d, hint);
        }
    }
    auto cap = [&](std::size_t k, Vec3 facing) {
        // An end of radius 0 is already closed by the wall triangles meeting there.
        if (radii[k] <= 0) return;
        const uint32_t centre = AddVertex(m, path[k]);
        const auto first = static_cast<uint32_t>(k) * n;
        for (uint32_t i = 0; i < n; ++i) AddOriented(m, centre, first + i, first + (i + 1) % n, facing);
    };
    // The first tangent points into the tube, so it is negated to face the cap outwards.
    cap(0, -tangents.front());
    cap(count - 1, tangents.back());
    Finish(m, shade);
    return m;
}

Mesh ArtShapes::Extrude(const std::vector<Vec2>& outline, float depth) {
    assert(outline.size() >= 3 && "pd::ArtShapes::Extrude(): the outline needs at least three corners");
    std::vector<Vec2> poly = outline;
    // Triangulate() and the side normals below both count on a counter-clockwise outline, so a
    // clockwise one is reversed in the local copy.
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    Mesh m;
    m.SetName("Extrude");
    const float h = depth * 0.5f;
    const auto n = static_cast<uint32_t>(poly.size());
    // The ring at -h takes indices 0 to n - 1 and the ring at +h takes n to 2n - 1, so corner i
    // and its twin are n apart.
    for (const Vec2& p : poly) AddVertex(m, {p.x, p.y, -h});
    for (const Vec2& p : poly) AddVertex(m, {p.x, p.y, h});
    const std::vector<uint32_t> tris = Triangulate(poly);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        AddOriented(m, tris[t], tris[t + 1], tris[t + 2], {0, 0, -1});
        AddOriented(m, n + tris[t], n + tris[t + 1], n + tris[t + 2], {0, 0, 1});
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        const Vec2 e = poly[j] - poly[i];
        const Vec3 out{e.y, -e.x, 0};  // right of a counter-clockwise walk: outside
        AddOriented(m, i, j, n + j, out);
        AddOriented(m, i, n + j, n + i, out);
    }
    Finish(m, Shade::Flat);
    return m;
}

// Takes the mesh by value, so a caller can place and colour one shape several times without
// changing its own.
Mesh ArtShapes::Part(Mesh mesh, Color color, Vec3 translation, Vec3 eulerDegrees, Vec3 scale) {
    MeshBuilder::Transform(mesh, translation, eulerDegrees, scale);
    MeshBuilder::Colorize(mesh, color);
    return mesh;
}

void ArtShapes::PlaceOnGround(Mesh& mesh) {
    // The offsets come from the bounds, so these are refreshed first. A mesh spanning y from -0.2
    // to 0.8 is raised by 0.2.
    mesh.RecalculateBounds();
    const Vec3 lo = mesh.boundsMin, hi = mesh.boundsMax;
    MeshBuilder::Transform(mesh, Vec3{-(lo.x + hi.x) * 0.5f, -lo.y, -(lo.z + hi.z) * 0.5f});
}

Vec3 ArtShapes::EulerFromUp(Vec3 direction) {
    const Vec3 d = direction.Normalized();
    const Vec3 axis = Vec3::Cross(Vec3::Up(), d);
    // Parallel directions give no usable axis: up needs no turn, and down is a half turn about x.
    if (axis.Length() < 1e-6f) return d.y >= 0 ? Vec3{} : Vec3{180, 0, 0};
    // Rounding can push the dot product just past 1, where acos would return NaN. For +x the axis
    // is -z and the angle 90.
    const float angle = std::acos(Clamp(Vec3::Dot(Vec3::Up(), d), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    return Quat::AngleAxis(angle, axis).EulerAngles();
}

}  // namespace pd
