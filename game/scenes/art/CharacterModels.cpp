// The contestants: their styles, then the figure they share.

#include "game/scenes/art/CharacterModels.h"

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtPalette.h"
#include "game/scenes/art/ArtShapes.h"
#include "game/scenes/art/FigureParts.h"

namespace pd {

namespace {

// Used for both the head mesh and its mounting height, so a change keeps the two in step.
constexpr float kHeadRadius = 0.15f;
constexpr Color kWhite{0.98f, 0.97f, 0.95f};

// Everything that differs between the contestants; the mesh code reads only this and never asks
// who is being built.
struct CharacterStyle {
    Color shirt, trousers, shoes;
    HeadStyle head;
    bool paintSplashes = false;
    bool scarf = false;
    Color scarfColor{0.2f, 0.62f, 0.35f};
};

CharacterStyle StyleOf(Contestant who) {
    CharacterStyle s;
    // Taken from the shared function, so the shirt always matches the contestant's colour
    // elsewhere.
    s.shirt = ContestantColor(who);
    if (who == Contestant::Player) {
        s.trousers = {0.95f, 0.93f, 0.88f};
        s.shoes = {0.45f, 0.25f, 0.15f};
        s.head.skin = {0.98f, 0.80f, 0.66f};
        s.head.hair = HairStyle::Short;
        s.head.hairColor = {0.45f, 0.27f, 0.12f};
        s.head.hat = HatStyle::Beret;
        s.head.hatColor = {0.88f, 0.16f, 0.2f};
        s.paintSplashes = true;
    } else {
        s.trousers = {0.30f, 0.22f, 0.38f};
        s.shoes = {0.15f, 0.13f, 0.16f};
        s.head.skin = {0.80f, 0.58f, 0.42f};
        s.head.hair = HairStyle::Spiky;
        s.head.hairColor = {0.12f, 0.10f, 0.12f};
        s.head.facialHair = FacialHair::Moustache;
        s.scarf = true;
    }
    return s;
}

Mesh Part(Mesh m, Color c, Vec3 t, Vec3 euler = {}, Vec3 s = Vec3::One()) {
    return ArtShapes::Part(std::move(m), c, t, euler, s);
}

Mesh BuildBody(const CharacterStyle& s) {
    std::vector<Mesh> parts;
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(Part(MeshBuilder::Cylinder(0.055f, 0.28f, 8), s.trousers, {side * 0.075f, 0.2f, 0}));
        // A y of half the 0.07 height puts the soles on y = 0, and the z offset pushes the toes
        // forward.
        parts.push_back(
            Part(MeshBuilder::RoundedBox({0.12f, 0.07f, 0.18f}, 0.03f, 2), s.shoes, {side * 0.08f, 0.035f, 0.03f}));
    }
    // A bean-shaped torso with a white collar and three buttons.
    parts.push_back(Part(
        ArtShapes::Lathe(
            {{0, 0.28f}, {0.13f, 0.28f}, {0.165f, 0.36f}, {0.172f, 0.48f}, {0.152f, 0.6f}, {0.1f, 0.67f}, {0, 0.69f}},
            12),
        s.shirt, {}));
    // The lower edge is tucked into the torso, whose radius at y = 0.645 is about 0.119 against
    // the collar's 0.115.
    parts.push_back(
        Part(ArtShapes::Lathe({{0.07f, 0.64f}, {0.115f, 0.645f}, {0.095f, 0.69f}, {0.07f, 0.69f}}, 12), kWhite, {}));
    for (int i = 0; i < 3; ++i) {
        const float y = 0.4f + 0.08f * static_cast<float>(i);
        // Follows the torso's taper: the buttons sit at y = 0.4, 0.48 and 0.56, and at the top one
        // the radius has shrunk to about 0.159.
        const float z = i == 2 ? 0.158f : 0.168f;
        parts.push_back(Part(MeshBuilder::Sphere(0.014f, 6, 4), kWhite, {0, y, z}));
    }
    if (s.paintSplashes) {
        // Dabs of paint on the smock, in the studio's colours.
        const struct {
            Vec3 at;
            Color c;
        } dabs[] = {{{0.08f, 0.5f, 0.152f}, ArtPalette::yellow},
                    {{-0.1f, 0.42f, 0.148f}, ArtPalette::red},
                    {{0.06f, 0.36f, 0.16f}, ArtPalette::leafGreen},
                    {{-0.05f, 0.56f, 0.14f}, ArtPalette::orange}};
        // The z scale of 0.35 flattens each sphere to a dab about 0.01 deep on either side of its
        // centre.
        for (const auto& d : dabs)
            parts.push_back(Part(MeshBuilder::Sphere(0.028f, 7, 4), d.c, d.at, {}, {1, 0.8f, 0.35f}));
    }
    if (s.scarf) {
        // Wider and taller than the collar (radius 0.135 against 0.115, y from 0.62 to 0.7), so it
        // wraps around it.
        parts.push_back(Part(ArtShapes::Lathe({{0.08f, 0.62f}, {0.135f, 0.62f}, {0.12f, 0.7f}, {0.08f, 0.7f}}, 12),
                             s.scarfColor, {}));
        // The scarf's loose end, lying on the chest.
        parts.push_back(Part(MeshBuilder::RoundedBox({0.075f, 0.15f, 0.02f}, 0.008f, 1), s.scarfColor,
                             {0.065f, 0.56f, 0.152f}, {-12, 0, -12}));
    }
    // One mesh, because the rig moves the body as a single part; head and arms stay separate.
    Mesh body = MeshBuilder::Merge(parts);
    body.SetName("CharacterBody");
    return body;
}

}  // namespace

Color ContestantColor(Contestant who) {
    return who == Contestant::Player ? Color{0.22f, 0.50f, 0.95f} : Color{0.96f, 0.45f, 0.16f};
}

CharacterModel BuildCharacterModel(Contestant who) {
    const CharacterStyle s = StyleOf(who);
    CharacterModel m;
    m.body = BuildBody(s);
    // The torso ends at y = 0.69. Adding 0.9 of the radius instead of all of it gives 0.825 and
    // sinks the head 0.015 into the torso, leaving no gap at the neck.
    m.headCentre = {0, 0.69f + kHeadRadius * 0.9f, 0};
    m.head = BuildHead(s.head, kHeadRadius);
    m.shoulderLeft = {0.15f, 0.6f, 0};
    m.shoulderRight = {-0.15f, 0.6f, 0};
    m.armLeft = BuildArm(s.shirt, s.head.skin, 0.33f, 0.045f);
    // A plain copy, not mirrored; only the shoulder positions tell the arms apart.
    m.armRight = m.armLeft;
    return m;
}

}  // namespace pd
