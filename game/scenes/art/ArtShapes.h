#pragma once
// The shape kit the item and studio models are made from, on top of
// MeshBuilder's primitives: surfaces of revolution, tubes along a path,
// extruded outlines, and a one-call "coloured part" for composing models.
//
// Every mesh follows the engine's winding (Cross(b − a, c − a) points out
// of the front face), carries normals, and is flat-shaded unless asked
// otherwise. Shapes come without uvs or colours; Part() colours them.
// Units are metres.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace pd {

class ArtShapes {
public:
    using Shade = MeshBuilder::Shade;

    /// A surface of revolution around the y axis. `profile` holds (radius, y)
    /// points, walked from the bottom up the outside and over the top (and,
    /// for a hollow shape, down the inside): the surface faces the side the
    /// walk has on its right, so a cup's inner wall faces the axis. A point
    /// of radius 0 closes the surface there; an open end stays open.
    /// `segments` ≥ 3 steps around y.
    static Mesh Lathe(const std::vector<Vec2>& profile, int segments, Shade shade = Shade::Flat);

    /// A closed tube through `path` with one radius per point (`radii` as
    /// long as `path`, at least 2 points). Its rings stand across the path;
    /// `side` is a direction that is never along the path and fixes how the
    /// rings are turned. A radius of 0 at an end makes a point; otherwise
    /// the end is capped flat. `sides` ≥ 3.
    static Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides, Vec3 side = {0, 0, 1},
                     Shade shade = Shade::Flat);

    /// A prism: the simple polygon `outline` (in the XY plane, either turning
    /// direction, no repeated last point, at least 3 corners) extruded
    /// along z from −depth/2 to +depth/2, with flat caps.
    static Mesh Extrude(const std::vector<Vec2>& outline, float depth);

    /// `mesh` coloured with `color` and placed by translate, rotate (Euler
    /// degrees), scale; the model's building block.
    static Mesh Part(Mesh mesh, Color color, Vec3 translation, Vec3 eulerDegrees = {}, Vec3 scale = Vec3::One());

    /// Moves the mesh so that its bounds sit on y = 0, centred on x and z.
    static void PlaceOnGround(Mesh& mesh);

    /// The rotation (as Euler degrees) that turns +y onto `direction`.
    static Vec3 EulerFromUp(Vec3 direction);
};

}  // namespace pd
