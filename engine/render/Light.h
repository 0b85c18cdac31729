#pragma once
// A light of the scene. A directional light shines along its transform's
// forward and also carries the scene's soft ambient term; a point light
// shines from its position, fading out at `range`.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace pd {

class Light : public Component {
    PD_COMPONENT(Light)
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    /// Default a warm key light.
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    /// Multiplies colour. Default 1.
    float intensity = 1.0f;
    /// Ambient light added to every lit surface (directional lights only;
    /// the first active one counts). Default a soft cool grey.
    Color ambient{0.45f, 0.47f, 0.52f, 1.0f};
    /// World units at which a point light has faded to nothing. Default 10.
    float range = 10.0f;
};

}  // namespace pd
