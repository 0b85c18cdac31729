#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace pd {

namespace {

constexpr int kMaxCyclesPerTick = 64;

// Particles draw from a generator of their own, never from the game's shared
// one: an effect (confetti after a win, say) must not shift the draws that
// decide play, so a seeded run plays the same with or without effects.
// Fixed-seeded, so effects look the same from run to run as well.
constexpr uint64_t kEffectSeed = 0x853C49E6748FEA9Bull;
uint64_t gEffectState = kEffectSeed;

/// Uniform float in [0, 1) (splitmix64, top 24 bits).
float EffectValue() {
    uint64_t z = (gEffectState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

/// Uniform integer over 0 … n − 1 (n > 0).
int EffectIndex(int n) { return std::min(n - 1, static_cast<int>(EffectValue() * static_cast<float>(n))); }

float Draw(FloatRange r) { return r.min == r.max ? r.min : r.min + EffectValue() * (r.max - r.min); }

// A unit vector within `halfAngleDeg` of +y, uniform over the spherical cap.
Vec3 ConeDirection(float halfAngleDeg) {
    const float cosMax = std::cos(Clamp(halfAngleDeg, 0.0f, 180.0f) * Mathf::Deg2Rad);
    const float cosTheta = 1.0f - EffectValue() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = EffectValue() * 2.0f * Mathf::PI;
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

}  // namespace

void ParticleSystem::SeedEffects(uint64_t seed) { gEffectState = kEffectSeed ^ seed; }

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      burstCount(o.burstCount),
      emissionRate(o.emissionRate),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startRotation(o.startRotation),
      angularVelocity(o.angularVelocity),
      gravity(o.gravity),
      startColors(o.startColors),
      spreadAngle(o.spreadAngle),
      shape(o.shape),
      boxSize(o.boxSize),
      simulationSpace(o.simulationSpace),
      maxParticles(o.maxParticles) {}

void ParticleSystem::OnAttach() { Reserve(); }

void ParticleSystem::OnStart() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnTick() { Simulate(Time::deltaTime()); }

void ParticleSystem::Reserve() {
    if (maxParticles > 0 && _particles.capacity() < static_cast<size_t>(maxParticles))
        _particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Play() {
    Reserve();
    _playing = true;
    _emitting = true;
    _cycleTime = 0;
    _emitDebt = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
    if (!_emitting) _playing = false;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Transform& tf = transform();
    const Mat4 m = tf.localToWorldMatrix();
    const Quat r = tf.rotation();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne(m, r);
    if (simulationSpace == ParticleSimulationSpace::Local && !_haveLastMatrix) {
        _lastLocalToWorld = m;
        _haveLastMatrix = true;
    }
}

void ParticleSystem::EmitOne(const Mat4& localToWorld, const Quat& worldRotation) {
    Particle p;
    if (shape == ParticleShape::Box) {
        const Vec3 local{(EffectValue() - 0.5f) * boxSize.x, (EffectValue() - 0.5f) * boxSize.y,
                         (EffectValue() - 0.5f) * boxSize.z};
        p.position = localToWorld.MultiplyPoint(local);
    } else {
        p.position = localToWorld.MultiplyPoint(Vec3::Zero());
    }
    p.velocity = worldRotation * ConeDirection(spreadAngle) * Draw(startSpeed);
    p.lifetime = Draw(startLifetime);
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.angularVelocity = Draw(angularVelocity);
    p.color = startColors.empty() ? Color::White()
                                  : startColors[static_cast<size_t>(EffectIndex(static_cast<int>(startColors.size())))];
    p.age = 0;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // 1. Local space: carry live particles along with the object's move
    // since the last tick (or since the first emission).
    if (simulationSpace == ParticleSimulationSpace::Local) {
        const Mat4 now = transform().localToWorldMatrix();
        if (_haveLastMatrix && !_particles.empty()) {
            const Mat4 delta = now * _lastLocalToWorld.Inverse();
            for (Particle& p : _particles) {
                p.position = delta.MultiplyPoint(p.position);
                p.velocity = delta.MultiplyVector(p.velocity);
            }
        }
        _lastLocalToWorld = now;
        _haveLastMatrix = true;
    } else {
        _haveLastMatrix = false;
    }

    // 2. Age, cull and move.
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        p.velocity.y -= gravity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }

    // 3. The emission cycle.
    if (_emitting) {
        float left = dt;
        // A cap on the cycles one tick may run keeps an absurdly short
        // looping duration from spinning forever.
        for (int cycles = 0; left > 0 && _emitting && cycles < kMaxCyclesPerTick; ++cycles) {
            const float inCycle = duration > 0 ? std::min(left, duration - _cycleTime) : 0.0f;
            _emitDebt += emissionRate * std::max(0.0f, inCycle);
            const int n = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(n);
            Emit(n);
            _cycleTime += inCycle;
            left -= inCycle;
            if (duration > 0 && _cycleTime < duration) break;
            if (loop && duration > 0) {
                _cycleTime = 0;
                Emit(burstCount);
            } else {
                _emitting = false;
            }
        }
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

}  // namespace pd
