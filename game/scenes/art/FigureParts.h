#pragma once
// The parts the contestants and the judges are made of: a head with a face,
// hair, a hat, glasses and facial hair chosen by a style, and an arm that
// hangs from its shoulder. Figures face +z (their spawn points and seats are
// turned to face the camera); metres, y up, flat-shaded, vertex colours.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace pd {

enum class HairStyle { None, Short, Bun, Bob, Curly, Pigtails, Spiky, SideTufts };
enum class HatStyle { None, Beret, TopHat, Cap, Crown, Bowler };
enum class GlassesStyle { None, Round, Square };
enum class FacialHair { None, Moustache, Beard };

struct HeadStyle {
    Color skin;
    HairStyle hair = HairStyle::Short;
    Color hairColor{0.25f, 0.16f, 0.10f};
    HatStyle hat = HatStyle::None;
    Color hatColor{0.85f, 0.15f, 0.2f};
    GlassesStyle glasses = GlassesStyle::None;
    Color glassesColor{0.12f, 0.12f, 0.14f};
    FacialHair facialHair = FacialHair::None;
};

/// A head of `radius` centred on the origin, its face towards +z: eyes with
/// highlights, nose, cheeks, a smile, ears, and the style's hair, hat,
/// glasses and facial hair.
Mesh BuildHead(const HeadStyle& style, float radius);

/// An arm hanging from its shoulder at the origin down −y: a sleeve of
/// `sleeve` colour, then a hand of `skin` colour whose centre is `length`
/// below the shoulder.
Mesh BuildArm(Color sleeve, Color skin, float length, float thickness);

}  // namespace pd
