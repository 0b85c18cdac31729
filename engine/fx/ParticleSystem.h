#pragma once
// A CPU particle emitter, drawn by the renderer as camera-facing sprites.
//
// Play() starts an emission cycle of `duration` seconds: `burstCount`
// particles at once, then `emissionRate` per second until the cycle ends;
// with `loop` every new cycle starts with another burst. Play() during a
// cycle starts a new one (another burst); live particles are kept.
//
// Each tick (the frame's delta time dt), in this order:
//   1. in local simulation space, live particles follow the object's move
//      since the last tick;
//   2. each particle ages by dt and dies when its age reaches its lifetime;
//      survivors move: position += velocity·dt, then velocity.y −= gravity·dt,
//      rotation += angularVelocity·dt;
//   3. the cycle advances and new particles from `emissionRate` are emitted
//      (age 0, not yet moved).
// The burst of Play() is emitted inside the call, so it is moved in the same
// frame's tick when Play() comes before it.
//
// A new particle starts at the object's world position (point shape) or at
// a uniform random point of a box of `boxSize` centred on the object in its
// local space, moving at a random `startSpeed` in a random direction within
// `spreadAngle` degrees of the object's up axis (uniform over that cone);
// lifetime, size, rotation and angular velocity are drawn from their ranges,
// the colour from `startColors` (uniformly; white when empty). Draws come
// from the shared Random, in a fixed order, so a seeded run repeats.
//
// Particles live in a pool of `maxParticles` reserved up front: emission
// beyond it is dropped and dying particles are removed without allocating
// (the last one takes the dead one's place, so the order is not stable).
// Settings are read when used: change them between cycles.

#include <cstdint>
#include <vector>

#include "engine/fx/FloatRange.h"
#include "engine/fx/Particle.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

namespace pd {

enum class ParticleShape { Point, Box };
enum class ParticleSimulationSpace { World, Local };

class ParticleSystem : public Component {
    PD_COMPONENT(ParticleSystem)
public:
    /// Restarts the generator every particle system draws from (its own,
    /// not the game's shared Random, so effects never shift the draws that
    /// decide play). Tests use it for repeatable particles.
    static void SeedEffects(uint64_t seed);

    ParticleSystem() = default;
    /// Copies the settings; the copy starts stopped and empty.
    ParticleSystem(const ParticleSystem& o);

    // Settings.
    float duration = 5;             ///< seconds of one emission cycle
    bool loop = false;              ///< start a new cycle when one ends
    bool playOnAwake = false;       ///< Play() before the first tick
    int burstCount = 30;            ///< particles emitted at the start of each cycle
    float emissionRate = 0;         ///< particles per second during a cycle
    FloatRange startLifetime{2};    ///< seconds
    FloatRange startSpeed{5};       ///< world units per second
    FloatRange startSize{0.1f};     ///< world units
    FloatRange startRotation{0};    ///< degrees
    FloatRange angularVelocity{0};  ///< degrees per second
    float gravity = 0;              ///< world units/s², pulls along world −y
    std::vector<Color> startColors{Color::White()};
    float spreadAngle = 25;  ///< degrees between the object's up and the cone's edge (0 … 180)
    ParticleShape shape = ParticleShape::Point;
    Vec3 boxSize{1, 1, 1};  ///< box shape: local size of the emitting volume
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
    int maxParticles = 1000;

    void Play();
    /// Ends emission; live particles go on until they die.
    void Stop();
    /// Removes every live particle; emission, if running, goes on.
    void Clear();
    /// Emits `count` particles now (up to maxParticles), outside any cycle.
    void Emit(int count);

    /// From Play() until Stop(), or, without loop, until the cycle has ended
    /// and the last particle has died.
    bool isPlaying() const { return _playing; }
    /// Whether a cycle is running (emission goes on).
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    /// Live particles, world space, in no particular order.
    const std::vector<Particle>& particles() const { return _particles; }

    /// One tick's work for `deltaTime` seconds; the component's own tick
    /// calls it with the frame's delta time. Allocates nothing.
    void Simulate(float deltaTime);

protected:
    void OnAttach() override;
    void OnStart() override;
    void OnTick() override;

private:
    void Reserve();
    void EmitOne(const Mat4& localToWorld, const Quat& worldRotation);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0;
    float _emitDebt = 0;  // fractional particles owed by emissionRate
    Mat4 _lastLocalToWorld;
    bool _haveLastMatrix = false;
};

}  // namespace pd
