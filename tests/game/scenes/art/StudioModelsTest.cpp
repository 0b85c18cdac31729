/*
 * Checks generated studio props by their geometry alone, without rendering them. One table
 * compares each mesh with the box it should fill, mostly written in terms of the size constants
 * from the model header, so a changed constant moves the expectation with it. The remaining tests
 * cover what a box cannot show: canvas texture coordinates, the spacing of the paint spots, the
 * tube's submesh split, the blob's blend shape, and the chain of bristle segments with its mount
 * rotation. Each test builds its own meshes, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "game/scenes/art/StudioModels.h"
#include "tests/game/scenes/art/ArtMeshChecks.h"

namespace pd {
namespace {

using testing::ExpectBounds;
using testing::ExpectWellFormed;

// Every prop: well formed and of its stated size and placement.
TEST(StudioModels, EveryPropIsWellFormedAndOfItsStatedSize) {
    // Models that come in several parts are built once up here, because more than one table row
    // takes a mesh from the same result.
    const CurtainModels curtain = BuildCurtainModels();
    const EaselModel easel = BuildEaselModel();
    const PaletteModel palette = BuildPaletteModel();
    const BrushModel brush = BuildBrushModel();
    // The brush's origin is its point, so the ferrule and handle rows are measured upwards from
    // the length of the bristles.
    const float t = brush.tipLength;
    // With corners 0.32 from the centre and flat sides facing the axes, the octagon reaches only
    // 0.32 × cos 22.5°, about 0.296, along x and z. Using 0.32 itself would miss by 0.024, far
    // more than the row's tolerance of 0.001.
    const float flat = 0.32f * std::cos(22.5f * 3.1415927f / 180.0f);  // the stand's octagon, side to side
    const Vec3 plinth = kPlinthSize * 0.5f, stage = kStageSize;
    const float w = kCurtainHalfWidth, floorX = kFloorSize.x * 0.5f, floorZ = kFloorSize.y * 0.5f;
    const struct {
        const char* name;
        Mesh mesh;
        Vec3 lo, hi;
        // The tolerance is set per row: flat, exactly placed shapes get 1e-4, while rows with
        // looser stated sizes get up to 0.02.
        float tol;
    } cases[] = {
        {"stand", BuildStandModel(), {-flat, 0, -flat}, {flat, kStandTopHeight, flat}, 1e-3f},
        {"plinth", BuildPlinthModel(), plinth * -1.0f, plinth, 1e-4f},
        {"stage",
         BuildStagePlatformModel(),
         {-stage.x * 0.5f - 0.02f, 0, -stage.z * 0.5f - 0.03f},
         {stage.x * 0.5f + 0.02f, stage.y, stage.z * 0.5f - 0.004f},
         2e-3f},
        {"booth",
         BuildBoothModel(),
         {-kBoothOpening * 0.5f - 0.19f, 0, -0.02f},
         {kBoothOpening * 0.5f + 0.19f, kBoothHeight + 0.22f, 0.775f},
         0.02f},
        {"curtain left", curtain.left, {0, 0, -0.036f}, {w, kCurtainHeight, 0.048f}, 1e-3f},
        {"curtain right", curtain.right, {-w, 0, -0.036f}, {0, kCurtainHeight, 0.048f}, 1e-3f},
        {"valance", curtain.valance, {-w - 0.11f, 0, -0.055f}, {w + 0.11f, 0.16f, 0.0f}, 0.01f},
        {"easel", easel.frame, {-0.4f, 0, -0.1f}, {0.4f, 1.41f, 0.57f}, 0.02f},
        {"canvas", easel.canvas, {-0.275f, -0.275f, 0}, {0.275f, 0.275f, 0}, 1e-4f},
        {"canvas board", easel.canvasBoard, {-0.285f, -0.285f, 0.002f}, {0.285f, 0.285f, 0.031f}, 1e-3f},
        {"palette", palette.board, {-0.27f, 0, -0.17f}, {0.27f, 0.015f, 0.19f}, 0.01f},  // notched in front
        {"side table", BuildSideTableModel(), {-0.3f, 0, -0.3f}, {0.3f, kSideTableHeight, 0.3f}, 0.01f},
        {"tube", BuildPaintTubeModel(), {-0.04f, 0, -0.0365f}, {0.04f, 0.2f, 0.0365f}, 0.002f},
        {"blob", BuildPaintBlobModel(), {-0.06f, 0, -0.06f}, {0.06f, 0.07f, 0.06f}, 1e-3f},
        {"brush handle", brush.handle, {-0.0148f, t + 0.04f, -0.0148f}, {0.0148f, t + 0.27f, 0.0148f}, 1e-3f},
        {"brush ferrule", brush.ferrule, {-0.014f, t, -0.014f}, {0.014f, t + 0.05f, 0.014f}, 1e-3f},
        {"floor", BuildFloorModel(), {-floorX, -0.05f, -floorZ}, {floorX, 0.006f, floorZ}, 1e-3f},
        {"back wall",
         BuildBackWallModel(),
         {-kBackWallSize.x * 0.5f, 0, -0.064f},
         {kBackWallSize.x * 0.5f, kBackWallSize.y, 0.1f},
         1e-3f},
        {"judges' table", BuildJudgesTableModel(), {-0.9f, 0, -0.3f}, {0.9f, 0.75f, 0.3f}, 1e-3f},
        {"winner's podium",
         BuildWinnerPodiumModel(),
         {-kPodiumSize.x * 0.5f - 0.01f, 0, -kPodiumSize.z * 0.5f - 0.018f},
         {kPodiumSize.x * 0.5f + 0.01f, kPodiumSize.y, kPodiumSize.z * 0.5f + 0.01f},
         2e-3f},
        {"painting display", BuildPaintingDisplayModel(), {-0.625f, 0, -0.022f}, {0.625f, 2.475f, 0.08f}, 2e-3f},
    };
    for (const auto& c : cases) {
        ExpectWellFormed(c.mesh, c.name);
        ExpectBounds(c.mesh, c.lo, c.hi, c.tol, c.name);
    }
}

TEST(StudioModels, TheCanvasIsAPaintableQuadOnTheEaselLedge) {
    const EaselModel easel = BuildEaselModel();
    EXPECT_EQ(easel.canvasSize, (Vec2{0.55f, 0.55f}));
    ASSERT_EQ(easel.canvas.uvs.size(), easel.canvas.positions.size());
    for (std::size_t i = 0; i < easel.canvas.positions.size(); ++i) {
        // uv (0, 0) at the bottom-left as the camera sees it (+x is right).
        const Vec3 p = easel.canvas.positions[i];
        // The quad is centred on its own origin, so the sign of a coordinate tells which edge a
        // vertex lies on: x = -0.275 must map to 0 and x = 0.275 to 1.
        EXPECT_FLOAT_EQ(easel.canvas.uvs[i].x, p.x > 0 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(easel.canvas.uvs[i].y, p.y > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(easel.canvas.normals[i], (Vec3{0, 0, -1}));
    }
    // Standing in front of the legs, its lower edge on the ledge, clear of the floor.
    const float bottom = easel.canvasCentre.y - easel.canvasSize.y * 0.5f;
    // The canvas positions are relative to its centre, so the lower edge is the centre height
    // minus half the canvas height, 0.275.
    EXPECT_GT(bottom, 0.4f);
    // Smaller z is nearer the viewer, as the canvas normals point along -z. The board's largest z
    // is its back face, so the whole thickness has to stay in front of the limit.
    EXPECT_LT(easel.canvasCentre.z + easel.canvasBoard.boundsMax.z, -0.0175f);
}

TEST(StudioModels, ThePaletteSpreadsItsBlobSpotsAlongTheRim) {
    for (int count : {1, 3, 5, 6}) {
        const PaletteModel palette = BuildPaletteModel(count);
        ASSERT_EQ(palette.blobSpots.size(), static_cast<std::size_t>(count));
        for (const Vec3& spot : palette.blobSpots) {
            EXPECT_NEAR(spot.y, 0.015f, 1e-5f) << count;                           // on the top face
            // Dividing by the half-sizes turns the oval board into a unit circle with its rim at
            // 1. A spot at x = 0.216, z = 0 gives exactly 0.8 and would already be too far out.
            EXPECT_LT(std::hypot(spot.x / 0.27f, spot.z / 0.19f), 0.8f) << count;  // a blob's width inside the rim
        }
        for (std::size_t i = 1; i < palette.blobSpots.size(); ++i) {
            const Vec3 a = palette.blobSpots[i - 1], b = palette.blobSpots[i];
            EXPECT_LT(a.x, b.x) << count << ": left to right for the camera";
            // The minimum gap is required for up to five spots; six have to share the same rim and
            // are held only to the left-to-right order.
            if (count <= 5) {
                EXPECT_GE((b - a).Length(), 0.145f) << count << ": spots " << i - 1 << " and " << i;
            }
        }
    }
}

TEST(StudioModels, TheTubeHasAWhiteLabelInItsSecondMaterialSlot) {
    const Mesh tube = BuildPaintTubeModel();
    ASSERT_EQ(tube.submeshCount(), 2);
    const auto [first, count] = tube.GetSubmesh(1);
    ASSERT_GT(count, 0u);
    EXPECT_EQ(tube.GetSubmesh(0).first, 0u);
    // The first slot starts at index 0 and ends where the label begins, and the label runs to the
    // end of the buffer, so the two ranges cover the indices without a gap or overlap.
    EXPECT_EQ(tube.GetSubmesh(0).second, first);
    EXPECT_EQ(first + count, tube.indices.size());
    for (uint32_t i = first; i < first + count; ++i) EXPECT_EQ(tube.colors[tube.indices[i]], Color::White());
}

TEST(StudioModels, TheBlobBulgesWiderAndLowerThroughItsOnlyBlendShape) {
    const Mesh blob = BuildPaintBlobModel();
    ASSERT_EQ(blob.blendShapes.size(), 1u);
    const Mesh::BlendShape& bulge = blob.blendShapes[0];
    EXPECT_EQ(bulge.name, "Bulge");
    ASSERT_EQ(bulge.deltaPositions.size(), blob.positions.size());
    ASSERT_EQ(bulge.deltaNormals.size(), blob.positions.size());
    for (const Color& c : blob.colors) EXPECT_EQ(c, Color::White());

    Mesh bulged = blob;
    for (std::size_t i = 0; i < bulged.positions.size(); ++i) {
        bulged.positions[i] += bulge.deltaPositions[i];
        // The deltas are added at full weight. The normal delta has to lead to another unit
        // normal, otherwise the fully bulged blob would be lit with normals of the wrong length.
        const Vec3 n = blob.normals[i] + bulge.deltaNormals[i];
        EXPECT_NEAR(n.Length(), 1.0f, 1e-3f) << "vertex " << i;
    }
    // Bounds are stored in the mesh and still describe the resting shape after the positions are
    // edited, so they must be recomputed before measuring.
    bulged.RecalculateBounds();
    const float width = blob.boundsMax.x - blob.boundsMin.x, height = blob.boundsMax.y - blob.boundsMin.y;
    EXPECT_NEAR((bulged.boundsMax.x - bulged.boundsMin.x) / width, 1.35f, 0.01f);
    // The depth is divided by the x width as well, which works because the resting blob measures
    // the same along both axes.
    EXPECT_NEAR((bulged.boundsMax.z - bulged.boundsMin.z) / width, 1.35f, 0.01f);
    EXPECT_NEAR((bulged.boundsMax.y - bulged.boundsMin.y) / height, 0.7f, 0.01f);
    EXPECT_NEAR(bulged.boundsMin.y, 0.0f, 1e-5f);  // still standing on the palette
}

TEST(StudioModels, TheBrushHangsFromItsPointAndItsBristlesRunAlongTheAxisABendNeverTurnsAbout) {
    const BrushModel brush = BuildBrushModel();
    const float l = brush.tipSegmentLength;
    ASSERT_GT(l, 0.0f);
    for (std::size_t i = 0; i < brush.tipSegments.size(); ++i) {
        const Mesh& seg = brush.tipSegments[i];
        ExpectWellFormed(seg, "tip " + std::to_string(i));
        // From its pivot along +x, so a chain closes up with each segment
        // at (length, 0, 0) of the one before.
        EXPECT_NEAR(seg.boundsMin.x, 0.0f, 1e-5f) << i;
        // The last segment is a quarter longer than the others: with l = 0.02 the first two end at
        // 0.02 and the third at 0.025.
        EXPECT_NEAR(seg.boundsMax.x, i < 2 ? l : 1.25f * l, 1e-4f) << i;
        EXPECT_NEAR(seg.boundsMin.y, -seg.boundsMax.y, 1e-5f) << i << ": round about the x axis";
    }
    for (const Color& c : brush.tipSegments[2].colors) EXPECT_EQ(c, Color::White()) << "the point takes the paint";
    // The chain laid out on its mount ends at the model's origin, the point.
    EXPECT_NEAR(brush.tipLength, 3.25f * l, 1e-5f);
    // The mount sits at height tipLength. Its rotation has to turn the chain's +x into straight
    // down, so that the two vectors cancel and the point lands on the origin.
    const Vec3 pointFromMount = Quat::Euler(brush.tipMountEuler) * Vec3{brush.tipLength, 0, 0};
    EXPECT_NEAR((Vec3{0, brush.tipLength, 0} + pointFromMount).Length(), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace pd
