// The item sketches, drawn the way a child draws them: front on, simple
// shapes, background parts first.

#include "apps/contentgen/ItemSketches.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/scenes/art/ArtPalette.h"

namespace pd {

namespace {

using P = ArtPalette;
using S = SketchShape;

// Points along a circular arc, angles in degrees.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDeg, float toDeg, int points) {
    // Both ends are included, so the step is the whole sweep divided by points - 1; from 0 to 180
    // with 13 points gives one every 15 degrees. This needs at least two points, because one would
    // make the divisor zero.
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        // A toDeg below fromDeg makes the step negative and the arc runs clockwise, which the cup
        // handle (90 to -90) and the rainbow bands (180 to 0) rely on.
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(points - 1)) * Mathf::Deg2Rad;
        out.push_back(centre + Vec2{radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

// The outline is a circle in polar form whose radius is reduced near 90 and 270 degrees by two
// bell curves. Both curves have faded to almost nothing at 0 and 360 degrees, so the outline
// closes without a visible step.
PaintingSketch Apple() {
    // One round outline with a dip at the top where the stem sits and a
    // shallow one at the bottom, a little narrower below.
    std::vector<Vec2> body;
    constexpr int kPoints = 40;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints and not kPoints - 1 stops the last point at 351 degrees; the polygon
        // closes itself, so a point at 360 would only duplicate the first.
        const float deg = 360.0f * static_cast<float>(i) / kPoints, a = deg * Mathf::Deg2Rad;
        // Distance from each dip in units of its width: the top dip falls off over about 20
        // degrees, the bottom one over about 25.
        const float top = (deg - 90.0f) / 20.0f, bottom = (deg - 270.0f) / 25.0f;
        // At 90 degrees the radius is 0.64 * 0.84 = 0.538, which puts the dip at y = 0.498; at 270
        // degrees it is 0.64 * 0.95 = 0.608, or y = -0.648.
        const float r = 0.64f * (1.0f - 0.16f * std::exp(-top * top) - 0.05f * std::exp(-bottom * bottom));
        // Only x is scaled, and only below the middle. The factor starts from 1 at the sides and
        // reaches 0.9 straight down, so the two halves join smoothly.
        const float narrow = std::sin(a) < 0 ? 1.0f - 0.1f * std::fabs(std::sin(a)) : 1.0f;
        body.push_back({1.06f * r * std::cos(a) * narrow, -0.04f + r * std::sin(a)});
    }
    // The stem starts at y = 0.4, below the dip at 0.498, so it overlaps the body instead of
    // floating above it. It has to come after the body to stay visible there.
    return {"apple",
            {P::red, P::leafGreen, P::stemBrown},
            {
                S::Polygon(P::red, body),
                S::Stroke(P::stemBrown, {{0, 0.4f}, {0.03f, 0.58f}, {0.09f, 0.76f}}, 0.08f),
                S::Ellipse(P::leafGreen, {0.3f, 0.66f}, {0.24f, 0.1f}, 25),
            }};
}

// Each step along the centre line yields one point on either side of it, and the two rows are then
// joined into a single closed outline. The arc hangs below its centre c, which is why the ends
// point up.
PaintingSketch Banana() {
    // A crescent: a smile-shaped centre line, thick in the middle.
    const Vec2 c{0, 0.6f};
    constexpr float kR = 0.85f, kFrom = 200, kTo = 340;
    constexpr int kPoints = 16;
    std::vector<Vec2> outer, inner;
    for (int i = 0; i < kPoints; ++i) {
        const float t = static_cast<float>(i) / (kPoints - 1);
        const float a = (kFrom + (kTo - kFrom) * t) * Mathf::Deg2Rad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // Half the thickness: 0.02 at the tips, close to 0.22 in the middle. The max() matters
        // because sin(PI * t) can come out slightly negative at t = 1, and pow() of a negative
        // base with a fractional exponent is NaN, which would spoil the outline.
        const float half = 0.02f + 0.2f * std::pow(std::max(0.0f, std::sin(Mathf::PI * t)), 0.7f);
        outer.push_back(c + dir * (kR + half));
        inner.push_back(c + dir * (kR - half));
    }
    // The outer row runs left to right and the inner row is appended backwards, right to left.
    // Appending it forwards would make the outline cross itself.
    std::vector<Vec2> outline(outer.begin(), outer.end());
    outline.insert(outline.end(), inner.rbegin(), inner.rend());
    // The middle of each blunt tip, which lies on the centre line: about (-0.80, 0.31) here and
    // (0.80, 0.31) for the end.
    const Vec2 start = inner.front() + (outer.front() - inner.front()) * 0.5f;
    const Vec2 end = inner.back() + (outer.back() - inner.back()) * 0.5f;
    // The tips are only 0.04 wide, so the dot of radius 0.055 at the start covers its tip
    // completely. At the other end the stalk is drawn first and its dark dot last, on top of it.
    return {"banana",
            {P::yellow, P::stemBrown, P::leafGreen},
            {
                S::Polygon(P::yellow, outline),
                S::Circle(P::stemBrown, start, 0.055f),
                S::Stroke(P::leafGreen, {end, end + Vec2{0.1f, 0.1f}}, 0.09f),
                S::Circle(P::stemBrown, end + Vec2{0.11f, 0.11f}, 0.05f),
            }};
}

PaintingSketch Cup() {
    // The handle comes before the body so that the body covers its inner ends. The orange band's
    // corners follow the taper of the sides (0.48 narrowing to 0.455), and the dark ellipse is as
    // wide as the top edge, so it reads as the opening.
    return {
        "cup",
        {P::blue, P::orange, P::darkBlue},
        {
            S::Ellipse(P::darkBlue, {0, -0.62f}, {0.78f, 0.13f}),
            S::Stroke(P::blue, Arc({0.48f, 0.04f}, 0.24f, 90, -90, 9), 0.11f),
            S::Polygon(
                P::blue,
                {{-0.5f, 0.45f}, {0.5f, 0.45f}, {0.42f, -0.3f}, {0.28f, -0.55f}, {-0.28f, -0.55f}, {-0.42f, -0.3f}}),
            S::Polygon(P::orange, {{-0.48f, 0.2f}, {0.48f, 0.2f}, {0.455f, 0.02f}, {-0.455f, 0.02f}}),
            S::Ellipse(P::darkBlue, {0, 0.45f}, {0.5f, 0.09f}),
        }};
}

// The cap is a half circle squashed into a dome, then closed along a slightly sagging underside;
// the stalk is drawn first so that its top disappears behind the cap.
PaintingSketch Mushroom() {
    std::vector<Vec2> cap = Arc({0, -0.02f}, 1.0f, 0, 180, 13);
    // The height is scaled about the arc's centre at y = -0.02, so the rim stays put while the top
    // drops from 0.98 to 0.70. Scaling p.y directly would shift the rim as well.
    for (Vec2& p : cap) p = {p.x * 0.78f, -0.02f + (p.y + 0.02f) * 0.72f};
    // The arc ends at the left rim, so the underside must continue from left to right to get back
    // to the start without crossing.
    cap.insert(cap.end(), {{-0.6f, -0.1f}, {0, -0.14f}, {0.6f, -0.1f}});
    return {"mushroom",
            {P::red, P::beige, P::stemBrown},
            {
                S::Ellipse(P::stemBrown, {0, -0.74f}, {0.5f, 0.1f}),
                S::Polygon(P::beige, {{-0.2f, -0.74f}, {0.2f, -0.74f}, {0.15f, 0.02f}, {-0.15f, 0.02f}}),
                S::Polygon(P::red, cap),
                S::Stroke(P::stemBrown, {{-0.55f, -0.1f}, {0, -0.13f}, {0.55f, -0.1f}}, 0.05f),
                S::Circle(P::beige, {0, 0.42f}, 0.12f),
                S::Circle(P::beige, {-0.42f, 0.2f}, 0.1f),
                S::Circle(P::beige, {0.44f, 0.2f}, 0.09f),
                S::Circle(P::beige, {-0.1f, 0.08f}, 0.07f),
                S::Circle(P::beige, {0.25f, 0.52f}, 0.07f),
            }};
}

PaintingSketch House() {
    // Takes two opposite corners. With x0 < x1 and y0 < y1 the points run counter-clockwise from
    // the lower left.
    auto rect = [](Color c, float x0, float y0, float x1, float y1) {
        return S::Polygon(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    // Neighbouring parts overlap a little so that no canvas shows between them: the walls start at
    // -0.66, under the grass top at -0.64, and reach 0.14, above the roof's base at 0.1.
    return {"house",
            {P::red, P::yellow, P::blue, P::leafGreen},
            {
                rect(P::leafGreen, -0.88f, -0.82f, 0.88f, -0.64f),
                rect(P::yellow, -0.56f, -0.66f, 0.56f, 0.14f),
                rect(P::red, 0.3f, 0.4f, 0.44f, 0.72f),  // chimney, behind the roof
                S::Polygon(P::red, {{-0.74f, 0.1f}, {0.74f, 0.1f}, {0, 0.74f}}),
                rect(P::blue, -0.34f, -0.66f, -0.1f, -0.2f),
                rect(P::blue, 0.1f, -0.36f, 0.38f, -0.08f),
                S::Circle(P::blue, {0, 0.36f}, 0.08f),
            }};
}

PaintingSketch Fish() {
    // The fish faces left. Tail and fins come before the body, which hides their inner edges;
    // stripe, eye and pupil follow because they lie on top of it.
    return {"fish",
            {P::orange, P::blue, P::yellow},
            {
                S::Polygon(P::orange, {{0.36f, 0.02f}, {0.82f, 0.38f}, {0.72f, 0.02f}, {0.82f, -0.34f}}),
                S::Polygon(P::orange, {{-0.3f, 0.3f}, {-0.05f, 0.56f}, {0.25f, 0.48f}, {0.22f, 0.28f}}),
                S::Polygon(P::orange, {{-0.05f, -0.28f}, {0.08f, -0.46f}, {0.22f, -0.26f}}),
                S::Ellipse(P::orange, {-0.1f, 0.02f}, {0.56f, 0.35f}),
                S::Polygon(P::blue, {{-0.38f, 0.29f}, {-0.24f, 0.32f}, {-0.22f, -0.28f}, {-0.36f, -0.25f}}),
                S::Circle(P::yellow, {-0.48f, 0.1f}, 0.08f),
                S::Circle(P::blue, {-0.49f, 0.1f}, 0.035f),
                S::Circle(P::blue, {-0.8f, 0.45f}, 0.045f),  // bubbles
                S::Circle(P::blue, {-0.7f, 0.64f}, 0.035f),
            }};
}

PaintingSketch Carrot() {
    // The three leaf strokes begin at y = 0.3, below the root's top edge at 0.4, so the root
    // painted afterwards covers where they start.
    return {"carrot",
            {P::orange, P::leafGreen},
            {
                S::Stroke(P::leafGreen, {{0, 0.3f}, {-0.12f, 0.55f}, {-0.28f, 0.8f}}, 0.1f),
                S::Stroke(P::leafGreen, {{0.02f, 0.3f}, {0.03f, 0.6f}, {0.05f, 0.88f}}, 0.1f),
                S::Stroke(P::leafGreen, {{0.04f, 0.3f}, {0.18f, 0.55f}, {0.32f, 0.76f}}, 0.1f),
                S::Polygon(
                    P::orange,
                    {{-0.3f, 0.34f}, {-0.18f, 0.4f}, {0.18f, 0.4f}, {0.3f, 0.34f}, {0.03f, -0.86f}, {-0.01f, -0.86f}}),
            }};
}

PaintingSketch Sun() {
    // The shape list starts empty because the rays are computed; they go in first, then the disc,
    // then the face, since the order of the list is the order of painting.
    PaintingSketch sun{"sun", {P::yellow, P::orange}, {}};
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // The half step turns the ring so that the rays sit at 15, 45, 75 degrees and so on, with
        // none pointing straight up or sideways.
        const float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / kRays;
        const Vec2 dir{std::cos(a), std::sin(a)};
        sun.shapes.push_back(S::Stroke(P::orange, {dir * 0.5f, dir * 0.82f}, 0.1f));
    }
    sun.shapes.push_back(S::Circle(P::yellow, {0, 0}, 0.46f));
    sun.shapes.push_back(S::Circle(P::orange, {-0.16f, 0.1f}, 0.05f));
    sun.shapes.push_back(S::Circle(P::orange, {0.16f, 0.1f}, 0.05f));
    // The lower part of a circle, from 210 through 270 to 330 degrees, gives a smile whose lowest
    // point is at y = -0.2.
    sun.shapes.push_back(S::Stroke(P::orange, Arc({0, 0.02f}, 0.22f, 210, 330, 7), 0.06f));
    return sun;
}

PaintingSketch Lemon() {
    // The two small circles are centred on the ends of the ellipse at x = -0.68 and 0.68, so about
    // half of each sticks out as a nub. Their slightly different heights make the fruit look
    // tilted.
    return {"lemon",
            {P::yellow, P::leafGreen},
            {
                S::Ellipse(P::yellow, {0, -0.08f}, {0.68f, 0.44f}),
                S::Circle(P::yellow, {-0.68f, -0.06f}, 0.09f),
                S::Circle(P::yellow, {0.68f, -0.1f}, 0.08f),
                S::Stroke(P::leafGreen, {{0.02f, 0.34f}, {0.05f, 0.48f}}, 0.06f),
                S::Ellipse(P::leafGreen, {0.28f, 0.56f}, {0.26f, 0.1f}, 20),
            }};
}

PaintingSketch Cherries() {
    // Both stems meet at (0.02, 0.72). Their lower ends lie inside the fruits, which are painted
    // last and cover them.
    return {"cherries",
            {P::red, P::leafGreen},
            {
                S::Stroke(P::leafGreen, {{-0.34f, -0.2f}, {-0.28f, 0.25f}, {0.02f, 0.72f}}, 0.06f),
                S::Stroke(P::leafGreen, {{0.36f, -0.26f}, {0.3f, 0.2f}, {0.02f, 0.72f}}, 0.06f),
                S::Ellipse(P::leafGreen, {0.3f, 0.76f}, {0.26f, 0.1f}, 15),
                S::Circle(P::red, {-0.36f, -0.42f}, 0.3f),
                S::Circle(P::red, {0.38f, -0.46f}, 0.27f),
            }};
}

PaintingSketch Pear() {
    std::vector<Vec2> body;
    constexpr int kPoints = 36;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / kPoints;
        // Wide at the bottom, narrowing to a round top.
        const float y = std::sin(a);
        // The upper half narrows in proportion to its height and is stretched more (0.85 against
        // 0.62). Both formulas give the same point at y = 0, so there is no step at the sides. At
        // 30 degrees, y = 0.5 gives a width of 0.43 and the point (0.37, 0.225).
        const float width = y < 0 ? 0.58f : 0.58f - 0.3f * y;
        body.push_back({width * std::cos(a), -0.2f + (y < 0 ? 0.62f : 0.85f) * y});
    }
    return {"pear",
            {P::pearGreen, P::stemBrown},
            {
                S::Polygon(P::pearGreen, body),
                S::Stroke(P::stemBrown, {{0, 0.6f}, {0.04f, 0.76f}, {0.1f, 0.86f}}, 0.07f),
            }};
}

PaintingSketch Watermelon() {
    // Two lower half circles around the same centre, each closed by a straight top at y = 0.3.
    // With radii 0.86 and 0.7, a green rim 0.16 wide remains once the flesh is painted over the
    // rind.
    std::vector<Vec2> rind = Arc({0, 0.3f}, 0.86f, 180, 360, 15), flesh = Arc({0, 0.3f}, 0.7f, 180, 360, 15);
    return {"watermelon",
            {P::red, P::leafGreen, P::stemBrown},
            {
                S::Polygon(P::leafGreen, rind),
                S::Polygon(P::red, flesh),
                S::Ellipse(P::stemBrown, {-0.36f, 0.06f}, {0.04f, 0.07f}),
                S::Ellipse(P::stemBrown, {0, -0.02f}, {0.04f, 0.07f}),
                S::Ellipse(P::stemBrown, {0.36f, 0.06f}, {0.04f, 0.07f}),
                S::Ellipse(P::stemBrown, {-0.18f, -0.2f}, {0.04f, 0.07f}),
                S::Ellipse(P::stemBrown, {0.18f, -0.2f}, {0.04f, 0.07f}),
            }};
}

PaintingSketch IceCream() {
    // The scoop reaches down to y = -0.14 and so overlaps the cone's top edge at 0; the three
    // small circles along that edge make it look melted. The red one sinks 0.04 into the scoop so
    // that it seems to rest there.
    return {"icecream",
            {P::pink, P::beige, P::red},
            {
                S::Polygon(P::beige, {{-0.36f, 0.0f}, {0.36f, 0.0f}, {0.0f, -0.86f}}),
                S::Circle(P::pink, {0, 0.28f}, 0.42f),
                S::Circle(P::pink, {-0.3f, 0.0f}, 0.12f),
                S::Circle(P::pink, {0.05f, -0.04f}, 0.12f),
                S::Circle(P::pink, {0.32f, 0.02f}, 0.1f),
                S::Circle(P::red, {0.04f, 0.78f}, 0.12f),
            }};
}

PaintingSketch Strawberry() {
    // The arc forms the rounded top and ends on the left, so the points added next go down the
    // left side to the tip at (0, -0.8) and up the right.
    std::vector<Vec2> berry = Arc({0, 0.3f}, 0.58f, 0, 180, 10);
    berry.insert(berry.end(), {{-0.5f, 0.0f}, {-0.3f, -0.45f}, {0, -0.8f}, {0.3f, -0.45f}, {0.5f, 0.0f}});
    PaintingSketch sketch{"strawberry",
                          {P::red, P::leafGreen, P::yellow},
                          {
                              S::Polygon(P::red, berry),
                              S::Ellipse(P::leafGreen, {-0.24f, 0.66f}, {0.26f, 0.09f}, 20),
                              S::Ellipse(P::leafGreen, {0.24f, 0.66f}, {0.26f, 0.09f}, -20),
                              S::Stroke(P::leafGreen, {{0, 0.66f}, {0.02f, 0.86f}}, 0.07f),
                          }};
    const Vec2 seeds[] = {{-0.3f, 0.3f},  {0, 0.4f},       {0.3f, 0.3f},   {-0.15f, 0.05f},
                          {0.15f, 0.05f}, {-0.2f, -0.25f}, {0.2f, -0.25f}, {0, -0.5f}};
    // Appended after the berry, since seeds painted earlier would be covered by it.
    for (const Vec2& seed : seeds) sketch.shapes.push_back(S::Ellipse(P::yellow, seed, {0.04f, 0.06f}));
    return sketch;
}

PaintingSketch Balloons() {
    // The strings meet at (0, -0.72), the top of the weight, and each starts just inside its
    // balloon, which hides the end. Yellow comes last and so lies in front where it overlaps the
    // other two.
    return {"balloons",
            {P::red, P::blue, P::yellow, P::stemBrown},
            {
                S::Stroke(P::stemBrown, {{-0.4f, 0.0f}, {-0.2f, -0.45f}, {0, -0.72f}}, 0.035f),
                S::Stroke(P::stemBrown, {{0.42f, 0.04f}, {0.2f, -0.45f}, {0, -0.72f}}, 0.035f),
                S::Stroke(P::stemBrown, {{0, 0.22f}, {0.04f, -0.3f}, {0, -0.72f}}, 0.035f),
                S::Polygon(P::stemBrown, {{-0.1f, -0.72f}, {0.1f, -0.72f}, {0.1f, -0.86f}, {-0.1f, -0.86f}}),
                S::Ellipse(P::red, {-0.44f, 0.3f}, {0.3f, 0.36f}),
                S::Ellipse(P::blue, {0.46f, 0.34f}, {0.3f, 0.36f}),
                S::Ellipse(P::yellow, {0, 0.56f}, {0.3f, 0.36f}),
            }};
}

PaintingSketch Sailboat() {
    // The sea is painted first, so the hull appears to sit in it. The sails start 0.06 from the
    // middle while the mast is only 0.03 wide to each side, which leaves a narrow gap.
    return {"sailboat",
            {P::blue, P::red, P::yellow, P::stemBrown},
            {
                S::Ellipse(P::blue, {0, -0.7f}, {0.9f, 0.16f}),
                S::Polygon(P::red, {{-0.78f, -0.3f}, {0.82f, -0.3f}, {0.56f, -0.66f}, {-0.56f, -0.66f}}),
                S::Stroke(P::stemBrown, {{0, -0.3f}, {0, 0.84f}}, 0.06f),
                S::Polygon(P::yellow, {{0.06f, -0.2f}, {0.06f, 0.7f}, {0.62f, -0.2f}}),
                S::Polygon(P::yellow, {{-0.06f, -0.2f}, {-0.06f, 0.5f}, {-0.46f, -0.2f}}),
                S::Polygon(P::red, {{0.03f, 0.84f}, {0.26f, 0.76f}, {0.03f, 0.68f}}),
            }};
}

PaintingSketch Flower() {
    PaintingSketch sketch{"flower",
                          {P::red, P::orange, P::leafGreen, P::yellow},
                          {
                              S::Polygon(P::orange, {{-0.4f, -0.36f}, {0.4f, -0.36f}, {0.3f, -0.88f}, {-0.3f, -0.88f}}),
                              S::Stroke(P::leafGreen, {{0, -0.36f}, {0, 0.3f}}, 0.07f),
                              S::Ellipse(P::leafGreen, {-0.2f, -0.12f}, {0.2f, 0.08f}, -30),
                              S::Ellipse(P::leafGreen, {0.2f, 0.0f}, {0.2f, 0.08f}, 30),
                          }};
    for (int i = 0; i < 6; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / 3.0f;
        // The petal's tilt equals the angle of its position, so its long axis points away from the
        // centre. For i = 1 that is a centre near (0.12, 0.71) tilted by 60 degrees.
        sketch.shapes.push_back(S::Ellipse(P::red, Vec2{0, 0.5f} + Vec2{std::cos(a), std::sin(a)} * 0.24f,
                                           {0.2f, 0.13f}, 60.0f * static_cast<float>(i)));
    }
    // Must follow the petals: their inner ends come within 0.04 of the centre, and this circle
    // covers them.
    sketch.shapes.push_back(S::Circle(P::yellow, {0, 0.5f}, 0.15f));
    return sketch;
}

PaintingSketch Rainbow() {
    // Ordered from the outermost band inwards. The loop below has a fixed count of 5, so a change
    // in the number of bands must be made there too.
    const Color bands[] = {P::red, P::orange, P::yellow, P::leafGreen, P::blue};
    PaintingSketch sketch{"rainbow", {P::red, P::orange, P::yellow, P::leafGreen, P::blue}, {}};
    // Radii go 0.86, 0.74, 0.62, 0.50, 0.38. The step equals the stroke width of 0.12, so the
    // bands touch without overlapping.
    for (int b = 0; b < 5; ++b)
        sketch.shapes.push_back(
            S::Stroke(bands[b], Arc({0, -0.5f}, 0.86f - 0.12f * static_cast<float>(b), 180, 0, 17), 0.12f));
    return sketch;
}

PaintingSketch Cake() {
    auto rect = [](Color c, float x0, float y0, float x1, float y1) {
        return S::Polygon(c, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    PaintingSketch sketch{"cake",
                          {P::beige, P::pink, P::red, P::yellow, P::orange},
                          {
                              rect(P::beige, -0.72f, -0.8f, 0.72f, -0.02f),
                              rect(P::pink, -0.76f, -0.02f, 0.76f, 0.16f),
                              rect(P::yellow, 0.08f, 0.16f, 0.22f, 0.62f),
                              S::Ellipse(P::orange, {0.15f, 0.74f}, {0.07f, 0.12f}),
                              S::Circle(P::red, {-0.34f, 0.3f}, 0.14f),
                          }};
    // Icing running down the side, at x = -0.6, -0.3, 0, 0.3 and 0.6. Each drip spans y = -0.26 to
    // 0.06, so its top merges into the pink layer of the same colour.
    for (int i = 0; i < 5; ++i)
        sketch.shapes.push_back(S::Ellipse(P::pink, {-0.6f + 0.3f * static_cast<float>(i), -0.1f}, {0.07f, 0.16f}));
    return sketch;
}

PaintingSketch Rocket() {
    // The fins' inner edges lie at 0.24, within the hull's side, so the hull painted after them
    // hides the joint. The yellow circle over the larger dark one leaves a window frame 0.06 wide.
    return {"rocket",
            {P::blue, P::red, P::darkBlue, P::yellow, P::orange},
            {
                S::Polygon(P::orange, {{-0.14f, -0.62f}, {0.14f, -0.62f}, {0, -0.92f}}),
                S::Polygon(P::red, {{-0.24f, -0.2f}, {-0.5f, -0.6f}, {-0.24f, -0.5f}}),
                S::Polygon(P::red, {{0.24f, -0.2f}, {0.5f, -0.6f}, {0.24f, -0.5f}}),
                S::Polygon(P::blue, {{-0.26f, -0.6f}, {0.26f, -0.6f}, {0.28f, 0.3f}, {-0.28f, 0.3f}}),
                S::Polygon(P::red, {{-0.28f, 0.3f}, {0.28f, 0.3f}, {0.12f, 0.66f}, {0, 0.78f}, {-0.12f, 0.66f}}),
                S::Circle(P::darkBlue, {0, 0.0f}, 0.16f),
                S::Circle(P::yellow, {0, 0.0f}, 0.1f),
            }};
}

}  // namespace

// The list is built once, on the first call, and lives until the program ends, so references and
// pointers into it stay valid. A new item needs its function listed here at the position that
// matches the documented order.
const std::vector<PaintingSketch>& ItemSketches() {
    static const std::vector<PaintingSketch> sketches{Apple(),    Banana(),     Cup(),      Mushroom(),   House(),
                                                      Fish(),     Carrot(),     Sun(),      Lemon(),      Cherries(),
                                                      Pear(),     Watermelon(), IceCream(), Strawberry(), Balloons(),
                                                      Sailboat(), Flower(),     Rainbow(),  Cake(),       Rocket()};
    return sketches;
}

const PaintingSketch* FindItemSketch(const std::string& itemId) {
    // A linear search with an exact, case-sensitive comparison: "icecream" is found, "IceCream" is
    // not. The result points into the shared list, so the caller must not delete it.
    for (const PaintingSketch& s : ItemSketches())
        if (s.itemId == itemId) return &s;
    return nullptr;
}

}  // namespace pd
