#pragma once
// A flat description of what an opponent painting shows: the item's
// silhouette as coloured areas and strokes, painted in order (later over
// earlier). Sketch units: the canvas spans [−1, 1] on both axes, y up,
// the origin at its centre.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

struct SketchShape {
    enum class Kind {
        Area,    ///< a filled outline
        Stroke,  ///< a line of `width` along `points`
    };
    Kind kind = Kind::Area;
    Color color;
    /// Area: the outline's corners, counter-clockwise (the makers below turn
    /// it so). Stroke: the path, at least two points.
    std::vector<Vec2> points;
    /// Stroke: full width in sketch units. Unused by areas.
    float width = 0;

    static SketchShape Ellipse(Color color, Vec2 centre, Vec2 radii, float angleDegrees = 0);
    static SketchShape Circle(Color color, Vec2 centre, float radius) {
        return Ellipse(color, centre, {radius, radius});
    }
    /// A simple polygon, corners in either turning direction.
    static SketchShape Polygon(Color color, std::vector<Vec2> corners);
    static SketchShape Stroke(Color color, std::vector<Vec2> path, float width);

    /// Distance from `p` to the shape's edge, negative inside.
    float SignedDistance(Vec2 p) const;
};

struct PaintingSketch {
    std::string itemId;
    /// The item's paint colours, in the order the item offers them.
    std::vector<Color> colors;
    std::vector<SketchShape> shapes;

    /// Distance to the silhouette (the union of the shapes), negative inside.
    float SignedDistance(Vec2 p) const;
};

}  // namespace pd
