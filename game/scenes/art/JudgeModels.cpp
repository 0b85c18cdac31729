// The judges and their cards. Sections: styles, body, chair, judge, card.

#include "game/scenes/art/JudgeModels.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtShapes.h"
#include "game/scenes/art/CharacterModels.h"
#include "game/scenes/art/FigureParts.h"

namespace pd {

namespace {

// Builds the judges, their chairs and the two-sided voting card from simple coloured shapes.
// BuildJudgeModel() looks up a row of the style table and hands it to the body, head and arm
// builders, then adds a chair that is the same for every style. The body, chair and card builders
// place their parts in the model's own space and merge them, so one mesh comes out of each. The
// style table is the only state kept between calls.
constexpr float kHeadRadius = 0.125f;
// Heights above the floor, shared by the body and the chair so that the two stay fitted. Shin and
// chair leg lengths follow from kHips, but the z offsets, widths and shoes are fixed numbers and
// don't follow.
constexpr float kHips = 0.48f, kShoulders = 0.97f;
constexpr Color kWhite{0.98f, 0.97f, 0.95f};
constexpr Color kGold{0.95f, 0.76f, 0.26f};

Mesh Part(Mesh m, Color c, Vec3 t, Vec3 euler = {}, Vec3 s = Vec3::One()) {
    return ArtShapes::Part(std::move(m), c, t, euler, s);
}

// ---- styles ----------------------------------------------------------------

enum class Neckwear { None, BowTie, Tie, Pearls };

// One row of the judge pool. The row's place in Styles() is the judge's index, so reordering rows
// changes who judge i is.
struct JudgeStyle {
    const char* name;
    Color suit, shirt;
    Neckwear neckwear;
    HeadStyle head;
};

// Everything from the hat on may be left out, but arguments go by position: a style with glasses
// and no hat still has to spell out HatStyle::None and {} to reach them.
HeadStyle Head(Color skin, HairStyle hair, Color hairColor, HatStyle hat = HatStyle::None, Color hatColor = {},
               GlassesStyle glasses = GlassesStyle::None, FacialHair facialHair = FacialHair::None) {
    HeadStyle h;
    h.skin = skin;
    h.hair = hair;
    h.hairColor = hairColor;
    h.hat = hat;
    h.hatColor = hatColor;
    h.glasses = glasses;
    h.facialHair = facialHair;
    return h;
}

// Built on the first call and kept for the rest of the run, so references into it stay valid. The
// skin colours come first because the table's initialiser reads them.
const std::vector<JudgeStyle>& Styles() {
    static const Color light{0.99f, 0.82f, 0.70f}, tan{0.86f, 0.62f, 0.45f}, brown{0.62f, 0.42f, 0.28f},
        dark{0.42f, 0.28f, 0.20f};
    static const std::vector<JudgeStyle> styles = {
        {"Ada",
         {0.52f, 0.30f, 0.70f},
         kWhite,
         Neckwear::Pearls,
         Head(light, HairStyle::Bun, {0.92f, 0.92f, 0.94f}, HatStyle::None, {}, GlassesStyle::Round)},
        {"Bruno",
         {0.48f, 0.32f, 0.20f},
         {0.95f, 0.9f, 0.75f},
         Neckwear::BowTie,
         Head(tan, HairStyle::SideTufts, {0.3f, 0.22f, 0.18f}, HatStyle::None, {}, GlassesStyle::None,
              FacialHair::Moustache)},
        {"Cleo",
         {0.12f, 0.60f, 0.58f},
         {0.98f, 0.9f, 0.4f},
         Neckwear::None,
         Head(brown, HairStyle::Bob, {0.08f, 0.07f, 0.09f}, HatStyle::Beret, {0.95f, 0.3f, 0.55f})},
        {"Dmitri",
         {0.35f, 0.36f, 0.40f},
         kWhite,
         Neckwear::Tie,
         Head(light, HairStyle::SideTufts, {0.75f, 0.75f, 0.78f}, HatStyle::TopHat, {0.12f, 0.12f, 0.14f},
              GlassesStyle::Square)},
        {"Esme",
         {0.98f, 0.78f, 0.22f},
         {0.95f, 0.45f, 0.35f},
         Neckwear::None,
         Head(dark, HairStyle::Curly, {0.92f, 0.45f, 0.15f}, HatStyle::None, {}, GlassesStyle::Round,
              FacialHair::None)},
        {"Felix",
         {0.28f, 0.62f, 0.30f},
         {0.9f, 0.92f, 0.95f},
         Neckwear::None,
         Head(tan, HairStyle::Short, {0.55f, 0.3f, 0.12f}, HatStyle::Cap, {0.9f, 0.2f, 0.2f}, GlassesStyle::None,
              FacialHair::Beard)},
        {"Greta",
         {0.85f, 0.18f, 0.25f},
         kWhite,
         Neckwear::Pearls,
         Head(light, HairStyle::Pigtails, {0.98f, 0.85f, 0.4f}, HatStyle::Crown, kGold)},
        {"Hugo",
         {0.14f, 0.20f, 0.45f},
         {0.85f, 0.9f, 1.0f},
         Neckwear::BowTie,
         Head(brown, HairStyle::Spiky, {0.62f, 0.62f, 0.66f}, HatStyle::Bowler, {0.3f, 0.2f, 0.14f},
              GlassesStyle::Square, FacialHair::Beard)},
    };
    return styles;
}

// ---- body ------------------------------------------------------------------

void AddNeckwear(std::vector<Mesh>& parts, const JudgeStyle& s) {
    const float y = kShoulders - 0.04f, z = 0.105f;
    switch (s.neckwear) {
        case Neckwear::None:
            break;
        // Flipping `side` mirrors both the offset and the quarter turn, which makes the two cones
        // a symmetric pair about x = 0. The knot sits 0.005 further forward.
        case Neckwear::BowTie:
            for (float side : {-1.0f, 1.0f})
                parts.push_back(Part(MeshBuilder::Cone(0.03f, 0.06f, 4), {0.85f, 0.15f, 0.2f}, {side * 0.03f, y, z},
                                     {0, 0, side * 90.0f}));
            parts.push_back(Part(MeshBuilder::Sphere(0.014f, 5, 3), {0.7f, 0.1f, 0.15f}, {0, y, z + 0.005f}));
            break;
        case Neckwear::Tie:
            // The outline hangs down from its own origin, from y = 0.94 to about 0.70. The
            // negative turn about x swings the low end forward, following the torso, which widens
            // below the chest.
            parts.push_back(
                Part(ArtShapes::Extrude(
                         {{0, 0}, {0.028f, -0.03f}, {0.02f, -0.2f}, {0, -0.24f}, {-0.02f, -0.2f}, {-0.028f, -0.03f}},
                         0.012f),
                     {0.8f, 0.2f, 0.2f}, {0, y + 0.01f, z + 0.02f}, {-12, 0, 0}));
            break;
        case Neckwear::Pearls:
            // Nine pearls need the divisor 8 to reach both ends: i = 0 gives a = −1.2, i = 4 gives
            // 0 and i = 8 gives 1.2. The middle pearl lies at y = 0.925, z = 0.12, the end ones at
            // about y = 0.947, z = 0.063. Change the count and the divisor together.
            for (int i = 0; i < 9; ++i) {
                const float a = (static_cast<float>(i) / 8.0f - 0.5f) * 2.4f;
                // A string of pearls round the neck, hanging lowest in front.
                parts.push_back(
                    Part(MeshBuilder::Sphere(0.012f, 5, 3), {0.97f, 0.95f, 0.92f},
                         {0.085f * std::sin(a), y + 0.03f - 0.035f * std::cos(a), 0.09f * std::cos(a) + 0.03f}));
            }
            break;
    }
}

Mesh BuildBody(const JudgeStyle& s) {
    std::vector<Mesh> parts;
    // A seated figure: the torso up from the hips, thighs forward, shins down.
    parts.push_back(Part(ArtShapes::Lathe({{0, kHips - 0.02f},
                                           {0.13f, kHips - 0.02f},
                                           {0.158f, kHips + 0.1f},
                                           {0.16f, kHips + 0.3f},
                                           {0.145f, kShoulders - 0.04f},
                                           {0.09f, kShoulders + 0.01f},
                                           {0, kShoulders + 0.03f}},
                                          12),
                         s.suit, {}, {}, {1, 1, 0.85f}));
    // The shirt's front between the lapels, and the lapels.
    parts.push_back(Part(ArtShapes::Extrude({{-0.06f, 0}, {0.06f, 0}, {0, -0.2f}}, 0.01f), s.shirt,
                         {0, kShoulders + 0.01f, 0.118f}, {-8, 0, 0}));
    // The outline's x is negated as well as the offset, so the lapels mirror each other. This also
    // reverses the corner order: clockwise for +1, counter-clockwise for −1.
    for (float side : {-1.0f, 1.0f})
        parts.push_back(Part(ArtShapes::Extrude({{0, 0}, {side * 0.05f, 0.01f}, {side * 0.01f, -0.22f}}, 0.012f),
                             {s.suit.r * 0.8f, s.suit.g * 0.8f, s.suit.b * 0.8f}, {side * 0.055f, kShoulders, 0.122f},
                             {-8, 0, 0}));
    AddNeckwear(parts, s);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.08f;
        parts.push_back(Part(MeshBuilder::Capsule(0.06f, 0.4f, 8, MeshBuilder::Shade::Flat), s.suit, {x, kHips, 0.14f},
                             {90, 0, 0}));
        // The shin is 0.43 long and centred at 0.255, so it runs from 0.04 to 0.47: its foot is
        // sunk in the 0.06 high shoe and its top in the thigh, leaving no gap at the ankle or
        // knee.
        parts.push_back(
            Part(MeshBuilder::Cylinder(0.05f, kHips - 0.05f, 8), s.suit, {x, (kHips - 0.05f) * 0.5f + 0.04f, 0.32f}));
        parts.push_back(
            Part(MeshBuilder::RoundedBox({0.1f, 0.06f, 0.16f}, 0.025f, 2), {0.15f, 0.12f, 0.12f}, {x, 0.03f, 0.36f}));
    }
    Mesh body = MeshBuilder::Merge(parts);
    body.SetName("JudgeBody");
    return body;
}

// ---- chair -----------------------------------------------------------------

Mesh BuildChair() {
    constexpr Color kWood{0.50f, 0.30f, 0.16f}, kVelvet{0.62f, 0.10f, 0.16f};
    // The seat's top is at 0.43 + 0.03 = 0.46, exactly the torso's underside (kHips − 0.02). The
    // back rises from there to 1.06, where the gold rail begins.
    std::vector<Mesh> parts{
        Part(MeshBuilder::RoundedBox({0.44f, 0.06f, 0.42f}, 0.02f, 1), kVelvet, {0, kHips - 0.05f, -0.01f}),
        Part(MeshBuilder::RoundedBox({0.46f, 0.6f, 0.06f}, 0.03f, 1), kVelvet, {0, kHips + 0.28f, -0.23f}),
        Part(MeshBuilder::Box({0.5f, 0.04f, 0.07f}), kGold, {0, kHips + 0.6f, -0.23f}),
    };
    // The legs are 0.40 tall and centred at half that, so they stand on the floor and end at the
    // seat's underside.
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.2f, 0.17f})
            parts.push_back(
                Part(MeshBuilder::Box({0.04f, kHips - 0.08f, 0.04f}), kWood, {x, (kHips - 0.08f) * 0.5f, z}));
    Mesh chair = MeshBuilder::Merge(parts);
    chair.SetName("JudgeChair");
    return chair;
}

}  // namespace

// ---- judge -----------------------------------------------------------------

int JudgeStyleCount() { return static_cast<int>(Styles().size()); }

// An index out of range is clamped without an assert: −1 gives "Ada", 100 gives "Hugo".
std::string JudgeStyleName(int i) {
    return Styles()[static_cast<size_t>(std::clamp(i, 0, JudgeStyleCount() - 1))].name;
}

JudgeModel BuildJudgeModel(int i) {
    // A bad index stops a build with asserts on; with NDEBUG the clamp below picks the nearest
    // style instead.
    assert(i >= 0 && i < JudgeStyleCount() && "pd::BuildJudgeModel(): no judge style of that index");
    const JudgeStyle& s = Styles()[static_cast<size_t>(std::clamp(i, 0, JudgeStyleCount() - 1))];
    JudgeModel m;
    m.body = BuildBody(s);
    // The torso ends at kShoulders + 0.03 = 1.0. Using 0.85 of the radius puts the centre at about
    // 1.106, so a head of radius 0.125 sinks roughly 0.02 into the neck and no gap shows.
    m.headCentre = {0, kShoulders + 0.03f + kHeadRadius * 0.85f, 0.01f};
    m.head = BuildHead(s.head, kHeadRadius);
    m.shoulderLeft = {0.15f, kShoulders - 0.03f, 0};
    m.shoulderRight = {-0.15f, kShoulders - 0.03f, 0};
    m.armLeft = BuildArm(s.suit, s.head.skin, 0.42f, 0.04f);
    // Both arms are the same mesh, copied rather than mirrored, so any change to its shape has to
    // look right on either side.
    m.armRight = m.armLeft;
    m.chair = BuildChair();
    return m;
}

// ---- card ------------------------------------------------------------------

namespace {

// A hand with the thumb up, about 1 tall (y) and 0.75 wide, in the XY plane.
std::vector<Vec2> ThumbUpOutline() {
    // Counter-clockwise from the bottom left. The corners at x = 0.33 notch the right edge into
    // curled fingers, and the points above y = 0.22 form the thumb.
    return {{-0.30f, -0.50f}, {0.30f, -0.50f}, {0.38f, -0.42f}, {0.38f, -0.30f},  {0.33f, -0.25f},
            {0.38f, -0.19f},  {0.38f, -0.07f}, {0.33f, -0.02f}, {0.38f, 0.04f},   {0.38f, 0.15f},
            {0.30f, 0.22f},   {-0.05f, 0.22f}, {-0.05f, 0.44f}, {-0.11f, 0.52f},  {-0.20f, 0.52f},
            {-0.26f, 0.44f},  {-0.27f, 0.22f}, {-0.34f, 0.12f}, {-0.36f, -0.10f}, {-0.36f, -0.42f}};
}

// One face lying under the paddle (−y side), its outline's up along +z.
Mesh Face(Color panel, bool thumbUp) {
    Mesh thumb = ArtShapes::Extrude(ThumbUpOutline(), 0.004f);
    Mesh cuff = ArtShapes::Extrude({{-0.36f, -0.52f}, {0.32f, -0.52f}, {0.32f, -0.66f}, {-0.36f, -0.66f}}, 0.004f);
    // Lay the outlines on the card: +y of the outline to +z, their depth
    // along −y, a thumb down turned half round within the face.
    const Vec3 lay{90, 0, thumbUp ? 0.0f : 180.0f};
    // Hand and cuff together are 1.18 tall, 0.236 at this size, which just fits the panel's 0.25.
    // Their middle is at −0.07, hence the shift of 0.07 for a thumb up; the half turn flips its
    // sign for a thumb down.
    const float size = 0.2f;
    // The hand and cuff span y −0.66 … 0.52 in the outline: centred on the face.
    const float centre = (thumbUp ? 0.07f : -0.07f) * size;
    // Layers go downwards: the panel spans −0.009 to −0.013, touching the board's underside, and
    // the hand and cuff are centred at −0.0145 to stand out from it. Their z scale stays 1 so that
    // the size shrinks the outline but not its thickness.
    Mesh face = MeshBuilder::Merge({
        Part(MeshBuilder::RoundedBox({0.31f, 0.004f, 0.25f}, 0.0015f, 1), panel, {0, -0.011f, 0}),
        Part(std::move(thumb), kWhite, {0, -0.0145f, centre}, lay, {size, size, 1}),
        Part(std::move(cuff), {0.95f, 0.9f, 0.8f}, {0, -0.0145f, centre}, lay, {size, size, 1}),
    });
    return face;
}

}  // namespace

// Both faces are built for the same place under the board, so they would overlap if drawn
// together. The cream inlay on top leaves a gold rim 0.02 wide and is sunk 0.0005 into the board.
VotingCardModels BuildVotingCardModels() {
    VotingCardModels c;
    c.back = MeshBuilder::Merge({
        Part(MeshBuilder::RoundedBox({0.34f, 0.018f, 0.28f}, 0.006f, 1), kGold, {}),
        Part(MeshBuilder::Box({0.30f, 0.004f, 0.24f}), {0.99f, 0.96f, 0.88f}, {0, 0.0105f, 0}),
    });
    c.back.SetName("VotingCard");
    c.playerFace = Face(ContestantColor(Contestant::Player), true);
    c.playerFace.SetName("VotePlayer");
    c.enemyFace = Face(ContestantColor(Contestant::Opponent), false);
    c.enemyFace.SetName("VoteEnemy");
    return c;
}

}  // namespace pd
