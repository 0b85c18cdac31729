#pragma once
// The paint colours of the display items (RGB in [0, 1], opaque). The item
// models are tinted with them, the opponent paintings are painted with them
// and the content's item colour lists use the same values, so a painted
// apple matches the apple on the stand. Header-only: the content generator
// uses it without linking the game.

#include "engine/math/Color.h"

namespace pd {

struct ArtPalette {
    static constexpr Color red{0.86f, 0.13f, 0.11f};        ///< apple, mushroom cap, house roof
    static constexpr Color leafGreen{0.30f, 0.66f, 0.22f};  ///< leaves, grass, banana stem
    static constexpr Color stemBrown{0.45f, 0.28f, 0.12f};  ///< stems, banana tips, soil
    static constexpr Color yellow{0.98f, 0.84f, 0.20f};     ///< banana, house walls, fish eye, sun
    static constexpr Color blue{0.16f, 0.36f, 0.86f};       ///< cup, house door and window, fish stripe
    static constexpr Color orange{0.96f, 0.56f, 0.15f};     ///< cup band, fish, carrot, sun rays
    static constexpr Color darkBlue{0.10f, 0.16f, 0.45f};   ///< saucer, cup rim
    static constexpr Color beige{0.90f, 0.80f, 0.60f};      ///< mushroom stem and spots, ice-cream cone, cake
    static constexpr Color pink{0.96f, 0.55f, 0.72f};       ///< ice-cream scoop, cake frosting
    static constexpr Color pearGreen{0.68f, 0.80f, 0.24f};  ///< the pear
};

}  // namespace pd
