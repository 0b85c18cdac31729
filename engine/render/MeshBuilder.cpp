// Procedural shapes. Sections:
//   helpers     face grids, lathes (surfaces of revolution) and discs
//   shapes      Box, RoundedBox, Sphere, Cylinder, Cone, Capsule, Quad
//   composing   Transform, Colorize, Merge
//
// Winding rule everywhere: Cross(b − a, c − a) points out of the front face.
// For a face with outward normal N and "up" V, "right" is U = Cross(N, V);
// a cell with corners bl, br, tr, tl (in U, V) is the triangles
// (bl, tl, tr) and (bl, tr, br).

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace pd {

namespace {

// ---- helpers ---------------------------------------------------------------

uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }

// A face of `cols` × `rows` cells. `coordsU` and `coordsV` are the grid
// lines in face units (from −half to +half); `place` maps a flat face point
// to its final position and normal.
template <class Place>
void AddFaceGrid(Mesh& m, Vec3 normal, Vec3 up, float halfU, float halfV, float depth,
                 const std::vector<float>& coordsU, const std::vector<float>& coordsV, Place place) {
    const Vec3 right = Vec3::Cross(normal, up);
    const auto first = static_cast<uint32_t>(m.positions.size());
    const auto cols = static_cast<uint32_t>(coordsU.size());
    for (float v : coordsV)
        for (float u : coordsU) {
            const Vec3 flat = normal * depth + right * u + up * v;
            Vec3 p, n;
            place(flat, normal, p, n);
            AddVertex(m, p, n,
                      {halfU > 0 ? (u + halfU) / (2 * halfU) : 0.5f, halfV > 0 ? (v + halfV) / (2 * halfV) : 0.5f});
        }
    for (uint32_t j = 0; j + 1 < coordsV.size(); ++j)
        for (uint32_t i = 0; i + 1 < cols; ++i) {
            const uint32_t bl = first + j * cols + i, br = bl + 1, tl = bl + cols, tr = tl + 1;
            AddTriangle(m, bl, tl, tr);
            AddTriangle(m, bl, tr, br);
        }
}

// One row of a surface of revolution around y: a circle of `radius` at
// height `y`, whose normal has radial part `nr` and vertical part `ny`.
struct LatheRow {
    float radius, y, nr, ny, v;
};

// Rows from bottom to top; `segments` columns around y (the seam repeats
// the first column so u runs from 0 to 1). A row of radius 0 is a pole:
// the triangles that would collapse there are left out.
void AddLathe(Mesh& m, const std::vector<LatheRow>& rows, int segments) {
    const auto first = static_cast<uint32_t>(m.positions.size());
    const auto cols = static_cast<uint32_t>(segments + 1);
    for (const LatheRow& row : rows)
        for (int i = 0; i <= segments; ++i) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(phi), s = std::sin(phi);
            AddVertex(m, {row.radius * c, row.y, row.radius * s}, Vec3{row.nr * c, row.ny, row.nr * s}.Normalized(),
                      {static_cast<float>(i) / static_cast<float>(segments), row.v});
        }
    for (uint32_t j = 0; j + 1 < rows.size(); ++j) {
        const LatheRow &lo = rows[j], &hi = rows[j + 1];
        if (lo.radius == hi.radius && lo.y == hi.y) continue;  // zero-height band
        for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
            const uint32_t a = first + j * cols + i, b = a + 1, d = a + cols, c = d + 1;
            if (hi.radius > 0) AddTriangle(m, a, d, c);
            if (lo.radius > 0) AddTriangle(m, a, c, b);
        }
    }
}

// A flat disc at height y facing up (+y) or down (−y), planar uvs.
void AddDisc(Mesh& m, float radius, float y, bool facingUp, int segments) {
    const Vec3 n = facingUp ? Vec3::Up() : -Vec3::Up();
    const uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    const auto firstRim = static_cast<uint32_t>(m.positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(phi), s = std::sin(phi);
        AddVertex(m, {radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        if (facingUp)
            AddTriangle(m, centre, firstRim + i + 1, firstRim + i);
        else
            AddTriangle(m, centre, firstRim + i, firstRim + i + 1);
    }
}

void Finish(Mesh& m, MeshBuilder::Shade shade) {
    if (shade == MeshBuilder::Shade::Flat) m.RecalculateNormals(Mesh::NormalMode::Flat);
    m.RecalculateBounds();
}

// Outward normal, up direction and half extents (along up, along right,
// along the normal) of the six faces of a box of half size h.
struct BoxFace {
    Vec3 normal, up;
};
constexpr BoxFace kBoxFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
};

float AbsDot(Vec3 a, Vec3 b) { return std::fabs(Vec3::Dot(a, b)); }

}  // namespace

// ---- shapes ----------------------------------------------------------------

Mesh MeshBuilder::Box(Vec3 size) {
    Mesh m;
    m.SetName("Box");
    const Vec3 h = size * 0.5f;
    for (const BoxFace& f : kBoxFaces) {
        const Vec3 right = Vec3::Cross(f.normal, f.up);
        const float hu = AbsDot(right, h), hv = AbsDot(f.up, h), hn = AbsDot(f.normal, h);
        AddFaceGrid(m, f.normal, f.up, hu, hv, hn, {-hu, hu}, {-hv, hv}, [](Vec3 p, Vec3 n, Vec3& outP, Vec3& outN) {
            outP = p;
            outN = n;
        });
    }
    m.RecalculateBounds();
    return m;
}

Mesh MeshBuilder::RoundedBox(Vec3 size, float radius, int segments, Shade shade) {
    const Vec3 h = size * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 0.0f) return Box(size);
    segments = std::max(segments, 1);
    const Vec3 inner = h - Vec3{r, r, r};
    Mesh m;
    m.SetName("RoundedBox");
    // Grid lines: `segments` steps through each rounded band, one flat cell between.
    auto lines = [&](float half) {
        std::vector<float> out;
        for (int k = 0; k <= segments; ++k)
            out.push_back(-half + r * static_cast<float>(k) / static_cast<float>(segments));
        for (int k = 0; k <= segments; ++k) {
            const float t = half - r + r * static_cast<float>(k) / static_cast<float>(segments);
            if (t > out.back() + 1e-6f) out.push_back(t);
        }
        return out;
    };
    for (const BoxFace& f : kBoxFaces) {
        const Vec3 right = Vec3::Cross(f.normal, f.up);
        const float hu = AbsDot(right, h), hv = AbsDot(f.up, h), hn = AbsDot(f.normal, h);
        AddFaceGrid(m, f.normal, f.up, hu, hv, hn, lines(hu), lines(hv), [&](Vec3 p, Vec3, Vec3& outP, Vec3& outN) {
            // Pull the flat point onto the inner box, then push it out by r.
            const Vec3 q{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                         std::clamp(p.z, -inner.z, inner.z)};
            outN = (p - q).Normalized();
            outP = q + outN * r;
        });
    }
    Finish(m, shade);
    return m;
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings, Shade shade) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<LatheRow> rows;
    for (int j = 0; j <= rings; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(rings);
        const float theta = -0.5f * Mathf::PI + Mathf::PI * v;
        const float c = (j == 0 || j == rings) ? 0.0f : std::cos(theta), s = std::sin(theta);
        rows.push_back({radius * c, radius * s, c, s, v});
    }
    Mesh m;
    m.SetName("Sphere");
    AddLathe(m, rows, segments);
    Finish(m, shade);
    return m;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments, Shade shade) {
    segments = std::max(segments, 3);
    const float hh = height * 0.5f;
    Mesh m;
    m.SetName("Cylinder");
    AddLathe(m, {{radius, -hh, 1, 0, 0}, {radius, hh, 1, 0, 1}}, segments);
    AddDisc(m, radius, hh, true, segments);
    AddDisc(m, radius, -hh, false, segments);
    Finish(m, shade);
    return m;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments, Shade shade) {
    segments = std::max(segments, 3);
    const float hh = height * 0.5f;
    Mesh m;
    m.SetName("Cone");
    // The side's normal leans up by the slope: radial part h, vertical part r.
    AddLathe(m, {{radius, -hh, height, radius, 0}, {0, hh, height, radius, 1}}, segments);
    AddDisc(m, radius, -hh, false, segments);
    Finish(m, shade);
    return m;
}

Mesh MeshBuilder::Capsule(float radius, float height, int segments, Shade shade) {
    segments = std::max(segments, 4);
    height = std::max(height, 2 * radius);
    const float half = height * 0.5f - radius;  // half length of the straight part
    const int capRings = std::max(2, segments / 4);
    std::vector<LatheRow> rows;
    auto addRow = [&](float theta, float yOffset, bool pole) {
        const float c = pole ? 0.0f : std::cos(theta), s = std::sin(theta);
        const float y = yOffset + radius * s;
        rows.push_back({radius * c, y, c, s, height > 0 ? (y + height * 0.5f) / height : 0.5f});
    };
    for (int k = 0; k <= capRings; ++k)
        addRow(-0.5f * Mathf::PI + 0.5f * Mathf::PI * static_cast<float>(k) / static_cast<float>(capRings), -half,
               k == 0);
    for (int k = 0; k <= capRings; ++k)
        addRow(0.5f * Mathf::PI * static_cast<float>(k) / static_cast<float>(capRings), half, k == capRings);
    Mesh m;
    m.SetName("Capsule");
    AddLathe(m, rows, segments);
    Finish(m, shade);
    return m;
}

Mesh MeshBuilder::Quad(Vec2 size) {
    Mesh m;
    m.SetName("Quad");
    const float hu = size.x * 0.5f, hv = size.y * 0.5f;
    AddFaceGrid(m, {0, 0, -1}, {0, 1, 0}, hu, hv, 0.0f, {-hu, hu}, {-hv, hv},
                [](Vec3 p, Vec3 n, Vec3& outP, Vec3& outN) {
                    outP = p;
                    outN = n;
                });
    m.RecalculateBounds();
    return m;
}

// ---- composing -------------------------------------------------------------

void MeshBuilder::Transform(Mesh& mesh, const Mat4& m) {
    const Mat4 inv = m.Inverse();
    // Normals go through the inverse transpose: row r of it is column r of inv.
    auto normalTo = [&inv](Vec3 n) {
        return Vec3{inv.m[0][0] * n.x + inv.m[0][1] * n.y + inv.m[0][2] * n.z,
                    inv.m[1][0] * n.x + inv.m[1][1] * n.y + inv.m[1][2] * n.z,
                    inv.m[2][0] * n.x + inv.m[2][1] * n.y + inv.m[2][2] * n.z};
    };
    // Positions and their bounds in one pass; an affine matrix (every TRS)
    // needs no perspective divide.
    const bool affine = m.m[0][3] == 0 && m.m[1][3] == 0 && m.m[2][3] == 0 && m.m[3][3] == 1;
    Vec3 lo{}, hi{};
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 v = mesh.positions[i];
        const Vec3 p = affine ? Vec3{m.m[0][0] * v.x + m.m[1][0] * v.y + m.m[2][0] * v.z + m.m[3][0],
                                     m.m[0][1] * v.x + m.m[1][1] * v.y + m.m[2][1] * v.z + m.m[3][1],
                                     m.m[0][2] * v.x + m.m[1][2] * v.y + m.m[2][2] * v.z + m.m[3][2]}
                              : m.MultiplyPoint(v);
        mesh.positions[i] = p;
        if (i == 0) lo = hi = p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    for (Vec3& n : mesh.normals) n = normalTo(n).Normalized();
    for (Mesh::BlendShape& shape : mesh.blendShapes) {
        for (Vec3& d : shape.deltaPositions) d = m.MultiplyVector(d);
        for (Vec3& d : shape.deltaNormals) d = normalTo(d);
    }
    const Vec3 cx = m.MultiplyVector({1, 0, 0}), cy = m.MultiplyVector({0, 1, 0}), cz = m.MultiplyVector({0, 0, 1});
    if (Vec3::Dot(Vec3::Cross(cx, cy), cz) < 0)  // a mirror turns faces inside out: flip the winding back
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
    mesh.boundsMin = lo;
    mesh.boundsMax = hi;
    mesh.MarkChanged();
}

void MeshBuilder::Transform(Mesh& mesh, Vec3 translation, Vec3 eulerDegrees, Vec3 scale) {
    Transform(mesh, Mat4::TRS(translation, Quat::Euler(eulerDegrees), scale));
}

void MeshBuilder::Colorize(Mesh& mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), color);
    mesh.MarkChanged();
}

namespace {
// Merge() without the bounds, which a merge of many parts computes once.
void MergeParts(Mesh& into, const Mesh& add, bool asSubmesh) {
    const std::size_t base = into.positions.size(), extra = add.positions.size(), total = base + extra;
    const bool intoEmpty = base == 0 && into.indices.empty();

    // Vertex attributes: present on either side means present on the result.
    auto mergeAttr = [&](auto& dst, const auto& src, auto fill) {
        if (dst.empty() && src.empty()) return;
        dst.resize(base, fill);
        dst.insert(dst.end(), src.begin(), src.begin() + static_cast<std::ptrdiff_t>(std::min(src.size(), extra)));
        dst.resize(total, fill);
    };
    into.positions.insert(into.positions.end(), add.positions.begin(), add.positions.end());
    mergeAttr(into.normals, add.normals, Vec3::Up());
    mergeAttr(into.uvs, add.uvs, Vec2{});
    mergeAttr(into.colors, add.colors, Color::White());

    // Blend shapes by name; vertices a shape does not cover get zero deltas.
    for (const Mesh::BlendShape& shape : add.blendShapes) {
        int idx = into.GetBlendShapeIndex(shape.name);
        if (idx < 0) {
            into.blendShapes.push_back({shape.name, {}, {}});
            idx = static_cast<int>(into.blendShapes.size() - 1);
        }
        Mesh::BlendShape& dst = into.blendShapes[static_cast<std::size_t>(idx)];
        auto appendDeltas = [&](std::vector<Vec3>& to, const std::vector<Vec3>& from) {
            to.resize(base);
            to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min(from.size(), extra)));
            to.resize(total);
        };
        appendDeltas(dst.deltaPositions, shape.deltaPositions);
        if (!dst.deltaNormals.empty() || !shape.deltaNormals.empty())
            appendDeltas(dst.deltaNormals, shape.deltaNormals);
    }
    for (Mesh::BlendShape& shape : into.blendShapes) {
        shape.deltaPositions.resize(total);
        if (!shape.deltaNormals.empty()) shape.deltaNormals.resize(total);
    }

    // Triangles, and the submesh they land in.
    const auto firstIndex = static_cast<uint32_t>(into.indices.size());
    into.indices.resize(firstIndex + add.indices.size());
    std::transform(add.indices.begin(), add.indices.end(),
                   into.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                   [offset = static_cast<uint32_t>(base)](uint32_t i) { return i + offset; });
    const auto addCount = static_cast<uint32_t>(add.indices.size());
    if (asSubmesh && !intoEmpty) {
        if (into.submeshes.empty()) into.submeshes.push_back({0u, firstIndex});
        if (add.submeshes.empty())
            into.submeshes.push_back({firstIndex, addCount});
        else
            for (auto [first, count] : add.submeshes) into.submeshes.push_back({first + firstIndex, count});
    } else if (intoEmpty && asSubmesh) {
        into.submeshes = add.submeshes;
    } else if (!into.submeshes.empty()) {
        into.submeshes.back().second = static_cast<uint32_t>(into.indices.size()) - into.submeshes.back().first;
    }

    if (into.name().empty()) into.SetName(add.name());
}
}  // namespace

void MeshBuilder::Merge(Mesh& into, const Mesh& add, bool asSubmesh) {
    MergeParts(into, add, asSubmesh);
    into.RecalculateBounds();
}

Mesh MeshBuilder::Merge(const std::vector<Mesh>& parts, bool asSubmeshes) {
    Mesh out;
    std::size_t vertices = 0, indices = 0;
    for (const Mesh& part : parts) {
        vertices += part.positions.size();
        indices += part.indices.size();
    }
    out.positions.reserve(vertices);
    out.indices.reserve(indices);
    for (const Mesh& part : parts) MergeParts(out, part, asSubmeshes);
    out.RecalculateBounds();
    return out;
}

}  // namespace pd
