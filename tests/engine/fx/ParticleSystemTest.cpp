// ParticleSystem: bursts and the pool cap, emission over a cycle and loops,
// lifetime expiry, gravity, the emission cone, colours from the list, local
// simulation space, and allocation-free simulation.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/app/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/SceneFixture.h"

namespace pd {
namespace {

// Each test builds a scene with one particle system, sets its public fields, starts it and steps
// time, then reads the particles back. Fields that shape the burst have to be set before Play,
// because Play itself spawns it. Most tests advance time through the fixture's frames, while the
// allocation test calls Simulate directly. The fixture member must stay first in Emitter: the
// object and the system are references into its scene, and members are initialised in declaration
// order.
struct Emitter {
    testing::SceneFixture f;
    GameObject& obj = f.scene().CreateObject("Confetti");
    ParticleSystem& ps = obj.AddComponent<ParticleSystem>();
};

TEST(ParticleSystemTest, PlayEmitsTheBurstAtOnceUpToMaxParticles) {
    Emitter e;
    e.ps.burstCount = 40;
    EXPECT_FALSE(e.ps.isPlaying());
    e.ps.Play();
    EXPECT_TRUE(e.ps.isPlaying());
    EXPECT_EQ(e.ps.particleCount(), 40);

    // With 40 particles alive, the next burst of 40 has room for only 10.
    e.ps.maxParticles = 50;
    e.ps.Play();  // a new cycle, another burst; live particles stay
    EXPECT_EQ(e.ps.particleCount(), 50);
    e.ps.Clear();
    EXPECT_EQ(e.ps.particleCount(), 0);
    EXPECT_TRUE(e.ps.isPlaying()) << "clearing does not end the cycle";
}

TEST(ParticleSystemTest, ParticlesDieAtTheirLifetimeAndThePlayEnds) {
    Emitter e;
    // The cycle ends long before the shortest lifetime, which separates the end of emission from
    // the end of the play. At 0.45 s nothing has reached 0.5 s, so the whole default burst of 30
    // is alive; at 0.75 s some have died; at 1.05 s even a lifetime of 1.0 has run out.
    e.ps.duration = 0.1f;
    e.ps.startLifetime = {0.5f, 1.0f};
    e.ps.Play();
    e.f.StepSeconds(0.45f);
    EXPECT_EQ(e.ps.particleCount(), 30);
    EXPECT_TRUE(e.ps.isPlaying());
    EXPECT_FALSE(e.ps.isEmitting());
    e.f.StepSeconds(0.3f);
    const int left = e.ps.particleCount();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 30);
    for (const Particle& p : e.ps.particles()) EXPECT_LT(p.age, p.lifetime);
    e.f.StepSeconds(0.3f);
    EXPECT_EQ(e.ps.particleCount(), 0);
    EXPECT_FALSE(e.ps.isPlaying());
}

TEST(ParticleSystemTest, StopEndsEmissionButLiveParticlesPlayOut) {
    Emitter e;
    e.ps.burstCount = 5;
    e.ps.emissionRate = 60;
    e.ps.startLifetime = 1;
    e.ps.Play();
    e.f.StepFrames(10);
    const int before = e.ps.particleCount();
    // The burst gives 5, and 10 frames of 1/60 s at 60 per second give 10 more.
    EXPECT_EQ(before, 15);
    e.ps.Stop();
    // Stop ends isPlaying at once, even with particles alive. When a cycle runs out by itself,
    // isPlaying stays true until the last particle dies.
    EXPECT_FALSE(e.ps.isPlaying());
    e.f.StepFrames(10);
    EXPECT_EQ(e.ps.particleCount(), before);
}

TEST(ParticleSystemTest, EmissionRateFillsTheCycleAndLoopsRepeatTheBurst) {
    struct Case {
        const char* name;
        bool loop;
        float seconds;
        int expected;  // burst 10 per cycle, 20 per second, cycle 0.5 s
        bool emitting;
    };
    // Without looping, emission ends at 0.5 s, so 2 s still yields only 0.5 × 20 = 10 on top of
    // the burst. Looping for 1.25 s starts cycles at 0, 0.5 and 1.0 s: three bursts make 30 and
    // the rate adds 1.25 × 20 = 25, 55 in all.
    const Case cases[] = {
        {"half a cycle", false, 0.25f, 10 + 5, true},
        {"one cycle, then nothing", false, 2.0f, 10 + 10, false},
        {"two and a half cycles, looping", true, 1.25f, 3 * 10 + 25, true},
    };
    for (const Case& k : cases) {
        Emitter e;
        e.ps.burstCount = 10;
        e.ps.emissionRate = 20;
        e.ps.duration = 0.5f;
        e.ps.loop = k.loop;
        // Far longer than the longest run, so nothing dies and the live count equals the number
        // emitted.
        e.ps.startLifetime = 100;
        e.f.SetDeltaTime(1.0f / 64);  // exact in binary: no rounding at the cycle ends
        e.ps.Play();
        e.f.StepSeconds(k.seconds);
        EXPECT_EQ(e.ps.particleCount(), k.expected) << k.name;
        EXPECT_EQ(e.ps.isEmitting(), k.emitting) << k.name;
    }
}

TEST(ParticleSystemTest, GravityPullsParticlesDownOverTime) {
    Emitter e;
    e.obj.transform().SetPosition({1, 2, 3});
    e.ps.burstCount = 1;
    // With no spread the particle leaves straight along the object's up, so its whole start speed
    // is in y and x and z must not change.
    e.ps.spreadAngle = 0;
    e.ps.gravity = 9.81f;
    e.ps.startLifetime = 10;
    for (float v0 : {0.0f, 4.0f}) {
        // The previous pass's particle lives for 10 s and would make the count 2.
        e.ps.Clear();
        e.ps.startSpeed = v0;
        e.ps.Play();
        e.f.StepSeconds(1.0f);
        ASSERT_EQ(e.ps.particleCount(), 1);
        const Particle& p = e.ps.particles()[0];
        const float t = p.age;
        EXPECT_NEAR(t, 1.0f, 1e-4);
        // Moving in steps differs from the exact curve: a first-order step of 1/60 s is off by
        // about 0.5 × 9.81 / 60 = 0.08 after one second, hence the tolerance of 0.1. Velocity
        // grows linearly and can be held much tighter.
        EXPECT_NEAR(p.position.y, 2 + v0 * t - 0.5f * 9.81f * t * t, 0.1f) << "v0 " << v0;
        EXPECT_NEAR(p.velocity.y, v0 - 9.81f * t, 1e-3) << "v0 " << v0;
        EXPECT_NEAR(p.position.x, 1, 1e-4);
        EXPECT_NEAR(p.position.z, 3, 1e-4);
    }
}

TEST(ParticleSystemTest, DirectionsStayInTheConeAroundTheObjectsUp) {
    Emitter e;
    e.obj.transform().SetLocalEulerAngles({0, 0, 90});  // up now points along world −x
    const Vec3 up = e.obj.transform().up();
    e.ps.burstCount = 500;
    e.ps.spreadAngle = 30;
    e.ps.startSpeed = {2, 3};
    e.ps.Play();
    float widest = 0;
    for (const Particle& p : e.ps.particles()) {
        const float speed = p.velocity.Length();
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // the clamp prevents that. Dividing by the speed is fine because it is at least about 2
        // here.
        const float angle = std::acos(Clamp(Vec3::Dot(p.velocity / speed, up), -1.0f, 1.0f)) * Mathf::Rad2Deg;
        EXPECT_LE(angle, 30 + 1e-2f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 25) << "the cone is filled, not just its axis";
}

TEST(ParticleSystemTest, ColoursArePickedFromTheList) {
    Emitter e;
    const Color palette[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1, 0.5f}};
    e.ps.startColors.assign(std::begin(palette), std::end(palette));
    e.ps.burstCount = 300;
    e.ps.Play();
    std::set<int> used;
    for (const Particle& p : e.ps.particles()) {
        int match = -1;
        for (int i = 0; i < 3; ++i)
            if (p.color == palette[i]) match = i;
        ASSERT_GE(match, 0) << "a colour not in the list";
        used.insert(match);
    }
    // If the picks are even, 300 draws miss a given colour with a chance of (2/3)^300, so this
    // does not hang on luck.
    EXPECT_EQ(used.size(), 3u);
}

TEST(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    for (auto space : {ParticleSimulationSpace::World, ParticleSimulationSpace::Local}) {
        Emitter e;
        e.ps.simulationSpace = space;
        e.ps.burstCount = 3;
        // Particles without speed cannot move in x by themselves, so a shift there comes from the
        // object alone.
        e.ps.startSpeed = 0;
        e.ps.shape = ParticleShape::Box;
        e.ps.boxSize = {2, 2, 2};
        e.ps.Play();
        const Vec3 before = e.ps.particles()[1].position;
        e.obj.transform().SetPosition({5, 0, 0});
        e.f.StepFrames(1);
        const Vec3 moved = e.ps.particles()[1].position - before;
        // Positions are read in world space in both modes: after the next step a Local particle
        // has moved by the object's 5 units, a World one by 0.
        const float expected = space == ParticleSimulationSpace::Local ? 5.0f : 0.0f;
        EXPECT_NEAR(moved.x, expected, 1e-4) << (space == ParticleSimulationSpace::Local ? "local" : "world");
    }
}

TEST(ParticleSystemTest, SameSeedSameParticlesAndTheGamesRandomIsLeftAlone) {
    auto run = [] {
        ParticleSystem::SeedEffects(42);
        Emitter e;
        e.ps.shape = ParticleShape::Box;
        e.ps.startSize = {0.1f, 0.3f};
        e.ps.Play();
        // Adding the size to x lets one vector comparison cover both position and size. Index 17
        // needs a burst of at least 18, which the default of 30 gives.
        return e.ps.particles()[17].position + Vec3{e.ps.particles()[17].size, 0, 0};
    };
    EXPECT_EQ(run(), run());

    // A burst draws nothing from the shared generator: the game's next draw
    // is the one it would have been without the effect.
    Random::Seed(7);
    const uint64_t expected = Random::NextU64();
    Random::Seed(7);
    run();
    EXPECT_EQ(Random::NextU64(), expected);
}

TEST(ParticleSystemTest, SimulationDoesNotAllocate) {
    Emitter e;
    e.ps.maxParticles = 200;
    e.ps.burstCount = 50;
    e.ps.emissionRate = 120;
    e.ps.loop = true;
    e.ps.duration = 1;
    e.ps.startLifetime = {0.2f, 0.8f};
    e.ps.gravity = 3;
    e.ps.simulationSpace = ParticleSimulationSpace::Local;
    e.ps.Play();

    // Counting starts after Play, so what building the scene and starting the effect allocate is
    // left out.
    testing::AllocationCounter count;
    // 300 steps of 1/60 s are five one-second cycles, and lifetimes end at 0.8 s, so bursts,
    // steady emission and deaths all happen while counting.
    for (int i = 0; i < 300; ++i) {
        e.obj.transform().SetPosition({0.01f * i, 0, 0});
        e.ps.Simulate(1.0f / 60);
    }
    EXPECT_EQ(count.allocations(), 0);
    EXPECT_GT(e.ps.particleCount(), 0);
}

}  // namespace
}  // namespace pd
