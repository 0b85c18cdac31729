#pragma once
// The studio's props, built in code at load time: the stand and its plinth, the curtain,
// the easel and its canvas, the palette, the paint tubes and blobs, the
// brush, the floor, the back wall and the judges' table.
//
// Conventions shared by every model: metres, y up, the front faces −z (the
// camera), flat-shaded unless said otherwise, vertex colours that read well
// under a plain white material. Parts whose colour a component sets through
// its material (blob, tube paint, brush tip, canvas) are white, so the
// material colour shows as it is. Each call builds fresh meshes.

#include <array>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace pd {

/// Height of the stand's top face above its base, in metres: the display
/// item's base goes there.
inline constexpr float kStandTopHeight = 0.5f;

/// An octagonal pedestal, 0.64 m across its corners, kStandTopHeight tall,
/// base on y = 0, a flat face towards the camera.
Mesh BuildStandModel();

/// The plinth the stand rests on: a painted pedestal kPlinthSize wide, tall
/// and deep, with a darker foot and a gold rim at the top, centred on its
/// origin.
inline constexpr Vec3 kPlinthSize{0.62f, 0.4f, 0.62f};
Mesh BuildPlinthModel();

/// The stage the contest happens on: a wooden platform kStageSize wide,
/// tall and deep, base on y = 0, centred on x and z, its front (−z) a
/// painted apron with a gold band.
inline constexpr Vec3 kStageSize{3.2f, 0.35f, 1.75f};
Mesh BuildStagePlatformModel();

/// The booth around the stand: two fluted posts kBoothOpening apart
/// (inside to inside) and a lintel with a gold rim, base on y = 0, posts
/// up to kBoothHeight, its front on z = 0 and centred on x; a dark backdrop
/// closes it 0.7 m behind, so the item stands out against it.
inline constexpr float kBoothOpening = 1.24f, kBoothHeight = 1.66f;
Mesh BuildBoothModel();

/// The curtain's two halves, red with folds, each kCurtainHalfWidth wide
/// and kCurtainHeight tall (y from 0 up), about 0.08 m deep around z = 0.
/// Each half's origin is its outer edge: the left half reaches from x = 0
/// to +kCurtainHalfWidth, the right half from −kCurtainHalfWidth to 0, so
/// with the halves 2 × kCurtainHalfWidth apart they meet in the middle, and
/// they open by sliding outwards or by scaling x towards their origin.
inline constexpr float kCurtainHalfWidth = 0.62f, kCurtainHeight = 1.5f;
struct CurtainModels {
    Mesh left, right;
    /// The pleated pelmet above the opening: 2 × kCurtainHalfWidth + 0.2 m
    /// wide, 0.16 m tall, its lower edge at y = 0 and centred on x; placed
    /// on top of the halves.
    Mesh valance;
};
CurtainModels BuildCurtainModels();

/// The easel: two upright front posts at the canvas's sides with a back leg,
/// the ledge the canvas stands on and a rail behind its top edge, feet on
/// y = 0, about 1.3 m tall. Nothing of it crosses the space above the
/// canvas, so whatever stands behind the easel shows over the canvas.
struct EaselModel {
    Mesh frame;
    /// The painting surface: a quad of canvasSize facing −z with uvs
    /// (0, 0) at its bottom-left, centred on its origin. White.
    Mesh canvas;
    /// The stretched board behind the quad, in the canvas's own space (a
    /// child of the canvas object moves with it); its front sits just
    /// behind the quad, so the two never fight for depth.
    Mesh canvasBoard;
    /// Where the canvas's origin goes in the easel's space (on the ledge,
    /// in front of the legs), upright, facing −z.
    Vec3 canvasCentre;
    Vec2 canvasSize;
};
EaselModel BuildEaselModel();

/// The palette: a kidney-shaped wooden board lying flat, about 0.54 m
/// across (x) and 0.38 m deep (z), 0.015 m thick, base on y = 0, its thumb
/// notch towards the camera.
struct PaletteModel {
    Mesh board;
    /// `blobCount` places for paint blobs on the board's top face, evenly
    /// spread along the rim away from the notch, left to right as the camera
    /// sees them. Five or fewer are at least 0.145 m apart: room for
    /// full-size blobs (0.12 m across) even while one bulges (0.16 m).
    std::vector<Vec3> blobSpots;
};
/// `blobCount` ≥ 1 (asserted).
PaletteModel BuildPaletteModel(int blobCount = 5);

/// A paint tube standing on its cap, 0.2 m tall, 0.035 m in radius. Two
/// submeshes for two material slots: 0 is the metal body, the cap and the
/// crimped end (coloured); 1 is the label, white, for the paint colour the
/// tube's material in slot 1 gets.
Mesh BuildPaintTubeModel();

/// A glossy dollop of paint of radius 0.06 m and 0.07 m tall, base on
/// y = 0, smooth-shaded, white. Exactly one blend shape, "Bulge", which at
/// weight 100 makes it 1.35 × as wide and 0.7 × as high (base kept on the
/// ground); its deltas cover every vertex, normals included.
Mesh BuildPaintBlobModel();

/// The brush, its point at the origin: the bristles, the ferrule and the
/// lacquered handle reach up +y from there, so the brush hangs from the
/// point where it paints (tilting it never moves that point).
struct BrushModel {
    /// Lacquered handle, from y = tipLength + 0.04 up to tipLength + 0.27.
    Mesh handle;
    /// Metal ferrule from y = tipLength to tipLength + 0.05.
    Mesh ferrule;
    /// The bristles, made to bend: three segments for three transforms in a
    /// chain along +x (the axis a bend never turns about, so a turn about
    /// either other axis bends them). Each spans x from 0 (its pivot, where
    /// it hangs from the one before) to tipSegmentLength (the last one a
    /// little further, to the point), so segment i + 1 sits at
    /// (tipSegmentLength, 0, 0) in segment i's space. The chain's mount sits
    /// at the ferrule's lower end, (0, tipLength, 0), turned by
    /// tipMountEuler so that its +x points down the brush to the point.
    /// The first two are the bristles' tan; the last, the loaded point, is
    /// white, to be tinted with the paint.
    std::array<Mesh, 3> tipSegments;
    float tipSegmentLength;
    /// From the point up to the ferrule.
    float tipLength;
    Vec3 tipMountEuler;
};
BrushModel BuildBrushModel();

/// A round side table for the palette and the tubes: a top of radius 0.34 m
/// whose upper face is at kSideTableHeight, three legs, feet on y = 0,
/// centred on x and z.
inline constexpr float kSideTableHeight = 0.5f;
Mesh BuildSideTableModel();

/// A plank floor kFloorSize wide (x) and deep (z), top face on y = 0,
/// centred on the origin, planks running along z, with a round rug 6 mm
/// thick at (kRugCentre.x, 0, kRugCentre.y).
inline constexpr Vec2 kFloorSize{8.5f, 7.0f};
inline constexpr Vec2 kRugCentre{-1.1f, -0.1f};
Mesh BuildFloorModel();

/// The back wall, kBackWallSize wide and tall, its face on z = 0 facing −z
/// (the panelling, the frames and the bunting stand up to 6 cm in front),
/// base on y = 0, centred on x.
inline constexpr Vec2 kBackWallSize{8.5f, 3.4f};
Mesh BuildBackWallModel();

/// The judges' table, 1.8 m wide, 0.75 m tall and 0.6 m deep, a cloth
/// skirt on its front, feet on y = 0, centred; the judges sit behind it
/// (+z).
Mesh BuildJudgesTableModel();

/// The winner's podium: a box kPodiumSize wide, tall and deep with a gold
/// rim and a star on its front (−z), base on y = 0, centred on x and z.
inline constexpr Vec3 kPodiumSize{0.62f, 0.5f, 0.5f};
Mesh BuildWinnerPodiumModel();

/// The board the two paintings hang on while the judges look at them: a
/// dark panel with a gold frame 1.2 m wide from y = 1.55 to 2.45, on two
/// posts, feet on y = 0, its face on z = 0 facing −z, centred on x; a
/// pennant "VS" medallion between the two places.
Mesh BuildPaintingDisplayModel();

}  // namespace pd
