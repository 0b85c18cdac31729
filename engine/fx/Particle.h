#pragma once
// One live particle of a ParticleSystem, as the renderer draws it: a sprite
// (a quad facing the camera) of side `size` at `position`, turned by
// `rotation` about the view axis, tinted with `color`.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

struct Particle {
    Vec3 position;              ///< world units, world space (also in local simulation)
    Vec3 velocity;              ///< world units per second, world space
    float size = 1;             ///< world units
    float rotation = 0;         ///< degrees
    float angularVelocity = 0;  ///< degrees per second
    Color color;
    float age = 0;       ///< seconds since emission
    float lifetime = 1;  ///< seconds; the particle dies when age reaches it
};

}  // namespace pd
