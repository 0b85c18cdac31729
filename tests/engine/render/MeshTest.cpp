// Mesh helpers and the procedural shapes: closed, outward-facing, with
// unit normals and uvs in range; composing with Transform and Merge.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace pd {
namespace {

// Σ a · (b × c) / 6 over the triangles: the enclosed volume of a closed
// mesh whose faces point outwards (negative when they point inwards).
float SignedVolume(const Mesh& m) {
    // The bound t + 2 < size drops an incomplete last triangle and stays correct for an empty
    // index list, where size() - 2 would wrap round. A mesh without triangles has volume 0.
    float v = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        v += Vec3::Dot(m.positions[m.indices[t]],
                       Vec3::Cross(m.positions[m.indices[t + 1]], m.positions[m.indices[t + 2]])) /
             6.0f;
    return v;
}

// t is a position in the index list, the first corner of a triangle, so callers step it by 3. The
// corner order sets the sign: (0,0,0), (0,1,0), (1,0,0) gives (0,0,−1).
Vec3 FaceNormal(const Mesh& m, std::size_t t) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    return Vec3::Cross(b - a, c - a).Normalized();
}

// One shape and the figures it must match. build is called inside the loop, under the case's
// trace, so a failure while building carries the shape's name.
struct ShapeCase {
    const char* name;
    std::function<Mesh()> build;
    float volume;     // expected enclosed volume
    float tolerance;  // relative
    Vec3 extent;      // expected bounds size
    int triangles;    // expected count, or −1 to skip
    bool flat;
};

// The volume check needs the whole mesh to be closed and consistently wound, while the loop over
// triangles pins down a single face that is turned the wrong way.
TEST(MeshBuilderTest, ShapesAreClosedOutwardAndWellFormed) {
    const float pi = Mathf::PI;
    // Curved shapes are made of flat facets and fall short of the ideal volume, hence the
    // tolerances: a 32-sided cylinder has about 0.6% less than the round one, within its 2%.
    // Triangle counts follow from the segments. A sphere of 24 by 12 has two triangles per cell
    // but one at each pole, 24 · (2 · 12 − 2) = 528.
    const std::vector<ShapeCase> cases = {
        {"box",
         [] {
             return MeshBuilder::Box({2, 3, 4});
         },
         24,
         1e-5f,
         {2, 3, 4},
         12,
         true},
        {"sphere", [] { return MeshBuilder::Sphere(1, 24, 12); }, 4.0f / 3 * pi, 0.05f, {2, 2, 2}, 2 * 24 * 11, true},
        {"smooth sphere",
         [] { return MeshBuilder::Sphere(1, 24, 12, MeshBuilder::Shade::Smooth); },
         4.0f / 3 * pi,
         0.05f,
         {2, 2, 2},
         2 * 24 * 11,
         false},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 32); }, pi * 0.25f * 2, 0.02f, {1, 2, 1}, 4 * 32, true},
        {"cone", [] { return MeshBuilder::Cone(1, 3, 32); }, pi * 3 / 3, 0.02f, {2, 3, 2}, 2 * 32, true},
        {"capsule",
         [] { return MeshBuilder::Capsule(0.5f, 3, 24); },
         pi * 0.25f * 2 + 4.0f / 3 * pi * 0.125f,
         0.05f,
         {1, 3, 1},
         -1,
         false},
        // A box of inner size a grown by a ball of radius r.
        {"rounded box",
         [] {
             // Side 2 and radius 0.25 leave an inner cube of side 1.5. To its 3.375 come six face
             // slabs (3.375), twelve quarter cylinders that make three whole ones (about 0.884)
             // and eight corners that make one ball (about 0.065), together about 7.70.
             return MeshBuilder::RoundedBox({2, 2, 2}, 0.25f, 3);
         },
         1.5f * 1.5f * 1.5f + 2 * 0.25f * 3 * 2.25f + pi * 0.0625f * 4.5f + 4.0f / 3 * pi * 0.015625f,
         0.03f,
         {2, 2, 2},
         -1,
         true},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.build();
        std::string error;
        // These three checks must stop the test: the loops below use the indices on positions and
        // read normals and uvs by vertex number without looking at the sizes again.
        ASSERT_TRUE(m.Validate(&error)) << error;
        ASSERT_EQ(m.normals.size(), m.positions.size());
        ASSERT_EQ(m.uvs.size(), m.positions.size());
        if (c.triangles >= 0) {
            EXPECT_EQ(m.triangleCount(), c.triangles);
        }
        // The tolerance is relative, so it is scaled by the volume: the box may be off by 24 ·
        // 1e-5 = 0.00024.
        EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * c.tolerance);
        // The bounds are the ones stored in the mesh, so this also fails when a builder leaves
        // them unset.
        const Vec3 size = m.boundsMax - m.boundsMin;
        EXPECT_NEAR(size.x, c.extent.x, 1e-4f);
        EXPECT_NEAR(size.y, c.extent.y, 1e-4f);
        EXPECT_NEAR(size.z, c.extent.z, 1e-4f);
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            ASSERT_NEAR(m.normals[i].Length(), 1.0f, 1e-4f) << "vertex " << i;
            ASSERT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1) << "vertex " << i;
        }
        // Every face points away from the centre, and its vertices' normals agree
        // with it: exactly for flat shading, roughly for smooth.
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const Vec3 n = FaceNormal(m, t);
            const Vec3 centroid =
                (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3.0f;
            // This works because each shape is convex with the origin inside it. A hollow or an
            // off-centre shape could have correct faces that fail here.
            ASSERT_GT(Vec3::Dot(n, centroid), 0.0f) << "triangle " << t / 3;
            // The dot product of two unit vectors is the cosine of their angle: 0.999 allows about
            // 2.6 degrees, 0.5 allows 60.
            for (int k = 0; k < 3; ++k)
                ASSERT_GT(Vec3::Dot(m.normals[m.indices[t + k]], n), c.flat ? 0.999f : 0.5f) << "triangle " << t / 3;
        }
    }
}

// The sizes are asserted first because the loops read four vertices by fixed number.
TEST(MeshBuilderTest, QuadFacesMinusZWithUvFromBottomLeft) {
    const Mesh q = MeshBuilder::Quad({2, 1});
    ASSERT_EQ(q.vertexCount(), 4);
    ASSERT_EQ(q.triangleCount(), 2);
    for (std::size_t t = 0; t < q.indices.size(); t += 3) EXPECT_EQ(FaceNormal(q, t), (Vec3{0, 0, -1}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.normals[i], (Vec3{0, 0, -1}));
        // uv follows position: (−1, −0.5) ↦ (0, 0), (1, 0.5) ↦ (1, 1).
        EXPECT_FLOAT_EQ(q.uvs[i].x, (q.positions[i].x + 1) / 2);
        // The quad is 1 high, so y runs from −0.5 to 0.5 and needs just a shift, while x runs from
        // −1 to 1 and has to be halved as well.
        EXPECT_FLOAT_EQ(q.uvs[i].y, q.positions[i].y + 0.5f);
        EXPECT_EQ(q.positions[i].z, 0.0f);
    }
}

// The two faces lie at a right angle, one facing −z and the other −x, so averaged and split
// normals cannot be mistaken for each other.
TEST(MeshTest, FlatNormalsSplitSharedVerticesAndCarryAttributes) {
    Mesh m;
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    m.uvs = {{0, 0}, {0, 1}, {1, 0}, {0.5f, 0.5f}};
    m.indices = {0, 1, 2, 0, 3, 1};  // two faces sharing the edge 0–1
    // Vertex 3 alone has a delta, which shows where that vertex ends up after the split.
    m.blendShapes.push_back({"bulge", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {}});

    // Flat mode rebuilds the vertex list in place, so the smooth variant is worked out on a copy.
    Mesh smooth = m;
    smooth.RecalculateNormals();
    ASSERT_EQ(smooth.vertexCount(), 4);
    // Both faces have area 1/2, so the average is (−1, 0, −1) normalised, with −0.7071 in x and z.
    const Vec3 mixed = smooth.normals[0];  // averaged over both faces
    EXPECT_NEAR(mixed.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(mixed.z, -0.7071f, 1e-3f);

    m.RecalculateNormals(Mesh::NormalMode::Flat);
    // Two faces with three corners each give six vertices: 0 to 2 belong to the first face, 3 to 5
    // to the second.
    ASSERT_EQ(m.vertexCount(), 6);
    EXPECT_TRUE(m.Validate());
    EXPECT_EQ(m.normals[0], (Vec3{0, 0, -1}));
    EXPECT_EQ(m.normals[3], (Vec3{-1, 0, 0}));
    EXPECT_EQ(m.uvs[4], (Vec2{0.5f, 0.5f}));  // corner 1 of face 2 was vertex 3
    // The deltas must be split along with the positions. Vertex 3 is corner 1 of the second face,
    // so its delta moves to slot 3 + 1 = 4.
    ASSERT_EQ(m.blendShapes[0].deltaPositions.size(), 6u);
    EXPECT_EQ(m.blendShapes[0].deltaPositions[4], (Vec3{0, 2, 0}));
}

// A scale of −2 in x turns the winding round. Unless Transform reverses the corner order as well,
// the volume comes out as −2 instead of 2.
TEST(MeshBuilderTest, MirroringTransformKeepsFacesOutward) {
    Mesh box = MeshBuilder::Box({1, 1, 1});
    MeshBuilder::Transform(box, Mat4::TRS({5, 0, 0}, Quat::Euler(0, 30, 0), {-2, 1, 1}));
    EXPECT_NEAR(SignedVolume(box), 2.0f, 1e-4f);
    // The box is centred on the origin, so its middle lands on the translation whatever the
    // rotation and scale.
    EXPECT_NEAR((box.boundsMin + box.boundsMax).x / 2, 5.0f, 1e-4f);
    // Stored normals and winding are separate data. Each could be mirrored without the other, so
    // they are compared here.
    for (std::size_t t = 0; t < box.indices.size(); t += 3)
        EXPECT_GT(Vec3::Dot(box.normals[box.indices[t]], FaceNormal(box, t)), 0.999f);
}

// The box has 24 vertices and 12 triangles, the quad 4 and 2, which gives the 28 and 14 below. The
// quad's data starts at vertex 24 and index 36.
TEST(MeshBuilderTest, MergeAppendsPartsAndTheirBlendShapesAndSubmeshes) {
    Mesh a = MeshBuilder::Box({1, 1, 1});
    Mesh b = MeshBuilder::Quad({1, 1});
    b.blendShapes.push_back({"push", std::vector<Vec3>(4, Vec3{0, 0, 1}), {}});
    MeshBuilder::Colorize(b, Color{1, 0, 0, 1});

    Mesh merged = MeshBuilder::Merge({a, b}, /*asSubmeshes=*/true);
    std::string error;
    ASSERT_TRUE(merged.Validate(&error)) << error;
    EXPECT_EQ(merged.vertexCount(), 28);
    EXPECT_EQ(merged.triangleCount(), 14);
    ASSERT_EQ(merged.submeshCount(), 2);
    // A submesh is a pair of first index and index count, not of vertices: 12 · 3 = 36 for the
    // box, then 2 · 3 = 6.
    EXPECT_EQ(merged.GetSubmesh(0), (std::pair<uint32_t, uint32_t>{0, 36}));
    EXPECT_EQ(merged.GetSubmesh(1), (std::pair<uint32_t, uint32_t>{36, 6}));
    // The box had no colours or shapes: it gets white and zero deltas.
    EXPECT_EQ(merged.colors[0], Color::White());
    // Vertex 27 is the last one of the quad, so its colour and delta must have moved along with
    // the offset of 24.
    EXPECT_EQ(merged.colors[27], (Color{1, 0, 0, 1}));
    ASSERT_EQ(merged.GetBlendShapeIndex("push"), 0);
    EXPECT_EQ(merged.blendShapes[0].deltaPositions[0], Vec3{});
    EXPECT_EQ(merged.blendShapes[0].deltaPositions[27], (Vec3{0, 0, 1}));
    for (uint32_t i : merged.indices) EXPECT_LT(i, 28u);

    // Without asSubmeshes the parts become one range of 36 + 6 = 42 indices.
    Mesh single = MeshBuilder::Merge({a, b});
    EXPECT_EQ(single.submeshCount(), 1);
    EXPECT_EQ(single.GetSubmesh(0).second, 42u);
}

TEST(MeshTest, ValidateNamesTheMeshAndTheProblem) {
    Mesh m;
    m.SetName("Broken");
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 7};
    std::string error;
    EXPECT_FALSE(m.Validate(&error));
    // The message gives the position in the index list (2), the value found there (7) and the
    // number of vertices (3).
    EXPECT_EQ(error, "mesh \"Broken\": index 2 refers to vertex 7 of 3");
}

}  // namespace
}  // namespace pd
