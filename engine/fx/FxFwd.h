#pragma once
// Forward declarations of the fx module, for headers that only pass
// pointers around.

namespace pd {
struct FloatRange;
struct Particle;
class ParticleSystem;
}  // namespace pd
