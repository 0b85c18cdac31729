#pragma once
// Procedural meshes for the game's low-poly look. Every shape is centred on
// the origin with y up, has unit normals, uvs in [0, 1] and no colours
// (Colorize() adds them). Shapes are flat-shaded unless asked otherwise:
// each facet has vertices of its own.
//
// Compose models with Transform() and Merge(); a merged mesh keeps one
// submesh per part only when asked to (for parts that need their own
// material).

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/render/Mesh.h"

namespace pd {

class MeshBuilder {
public:
    enum class Shade { Flat, Smooth };

    /// Axis-aligned box; each face maps the whole uv square. 24 vertices.
    static Mesh Box(Vec3 size);
    /// A box whose edges and corners are rounded with `radius` (clamped to
    /// half the smallest side), `segments` ≥ 1 steps per rounded edge.
    static Mesh RoundedBox(Vec3 size, float radius, int segments = 2, Shade shade = Shade::Flat);
    /// Latitude-longitude sphere: `segments` ≥ 3 around y, `rings` ≥ 2 from
    /// pole to pole; u runs around, v from the bottom pole (0) to the top (1).
    static Mesh Sphere(float radius, int segments, int rings, Shade shade = Shade::Flat);
    /// Closed cylinder along y from −height/2 to height/2, `segments` ≥ 3.
    static Mesh Cylinder(float radius, float height, int segments, Shade shade = Shade::Flat);
    /// Closed cone: base circle at y = −height/2, apex at y = height/2.
    static Mesh Cone(float radius, float height, int segments, Shade shade = Shade::Flat);
    /// Capsule along y; `height` is the full length including both caps
    /// (raised to 2 × radius if shorter). `segments` ≥ 4 around y.
    static Mesh Capsule(float radius, float height, int segments, Shade shade = Shade::Smooth);
    /// A rectangle in the XY plane facing −z (normal (0, 0, −1)); uv (0, 0)
    /// at the bottom-left (−x, −y) corner, (1, 1) at the top-right.
    static Mesh Quad(Vec2 size);

    /// Applies `m` to positions and (through its inverse transpose) to
    /// normals and blend-shape deltas; a mirroring matrix also flips the
    /// winding so front faces stay front.
    static void Transform(Mesh& mesh, const Mat4& m);
    /// Translate, rotate (degrees, Euler), scale in that familiar TRS order.
    static void Transform(Mesh& mesh, Vec3 translation, Vec3 eulerDegrees = {}, Vec3 scale = Vec3::One());
    /// Sets every vertex colour.
    static void Colorize(Mesh& mesh, Color color);
    /// Appends `add` to `into`. Attributes one side lacks are filled (normal
    /// up, uv 0, colour white); blend shapes are matched by name, and
    /// vertices of the other part get zero deltas. With
    /// `asSubmesh` the appended triangles become a submesh of their own
    /// (the existing triangles become submesh 0 if there were none).
    static void Merge(Mesh& into, const Mesh& add, bool asSubmesh = false);
    static Mesh Merge(const std::vector<Mesh>& parts, bool asSubmeshes = false);
};

}  // namespace pd
