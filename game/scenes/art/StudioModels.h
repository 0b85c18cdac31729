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

/// The plinth the stand rests on: a plain wooden box 0.8 m wide and deep
/// and 0.95 m tall, centred on its origin.
Mesh BuildPlinthModel();

/// The curtain's two halves, red with folds, each 0.6 m wide and 1.0 m tall
/// (y from 0 to 1), about 0.08 m deep around z = 0. Each half's origin is
/// its outer edge: the left half reaches from x = 0 to +0.6, the right half
/// from −0.6 to 0, so with the halves 1.2 m apart they meet in the middle,
/// and they open by sliding outwards or by scaling x towards their origin.
struct CurtainModels {
    Mesh left, right;
    /// The pleated pelmet above the opening: 1.4 m wide, 0.16 m tall, its
    /// lower edge at y = 0 and centred on x; placed on top of the halves.
    Mesh valance;
};
CurtainModels BuildCurtainModels();

/// The easel: an A-frame of two front legs and a back leg with a ledge the
/// canvas stands on, feet on y = 0, about 1.3 m tall.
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

/// The brush, pointing down −y: the handle above and the tip below the
/// origin, which is the lower end of the ferrule.
struct BrushModel {
    /// Lacquered handle, from y = 0.04 up to 0.42.
    Mesh handle;
    /// Metal ferrule from y = 0 to 0.05.
    Mesh ferrule;
    /// The tip, made to bend: three stacked segments for three transforms
    /// in a chain. Each spans y from 0 (its pivot, where it hangs from the
    /// one above) down to −tipSegmentLength (the last one a little further,
    /// to its point), so segment i + 1 sits at (0, −tipSegmentLength, 0) in
    /// segment i's space and segment 0 at the origin. White, to be tinted.
    std::array<Mesh, 3> tipSegments;
    float tipSegmentLength;
};
BrushModel BuildBrushModel();

/// A plank floor 6 × 6 m, top face on y = 0, centred on the origin, planks
/// running along z.
Mesh BuildFloorModel();

/// The back wall, 6 m wide and 3 m tall, its face on z = 0 facing −z (the
/// panelling and two small frames stand up to 4 cm in front), base on
/// y = 0, centred on x.
Mesh BuildBackWallModel();

/// The judges' table, 1.9 m wide, 0.75 m tall and 0.6 m deep, a cloth
/// skirt on its front, feet on y = 0, centred; the judges sit behind it
/// (+z).
Mesh BuildJudgesTableModel();

}  // namespace pd
