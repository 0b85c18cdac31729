#include "game/scenes/art/ConfettiArt.h"

#include "engine/fx/ParticleSystem.h"

namespace pd {

void MakeConfetti(ParticleSystem& p) {
    p.playOnAwake = false;
    p.loop = false;
    p.duration = 0.1f;  // a burst, no trickle
    p.burstCount = 160;
    p.emissionRate = 0;
    p.shape = ParticleShape::Box;
    p.boxSize = {1.0f, 0.05f, 0.4f};
    p.spreadAngle = 50;
    p.startSpeed = {0.6f, 1.8f};
    p.gravity = 1.2f;
    p.startLifetime = {2.5f, 4.0f};
    p.startSize = {0.035f, 0.06f};
    p.startRotation = {0, 360};
    p.angularVelocity = {-400, 400};
    p.simulationSpace = ParticleSimulationSpace::World;
    p.maxParticles = 480;  // three bursts in flight at once
    p.startColors = {
        {0.98f, 0.25f, 0.30f},  // red
        {1.00f, 0.80f, 0.15f},  // yellow
        {0.20f, 0.55f, 0.98f},  // blue
        {0.25f, 0.82f, 0.40f},  // green
        {0.98f, 0.45f, 0.80f},  // pink
        {1.00f, 0.55f, 0.15f},  // orange
        {0.62f, 0.40f, 0.95f},  // violet
    };
}

}  // namespace pd
