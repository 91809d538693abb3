/*
 * Steps particle systems in a test engine, where 60 frames make one second, and checks emission,
 * lifetime, birth places, changes over life and the play state. Settings are written between
 * BeginBuild and EndBuild, so a system is fully configured before the first frame. The tests then
 * step frames or call Emit and inspect the living particles directly. Random ranges are pinned to
 * one value wherever an exact result is expected.
 */
#include "platform/motion/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_engine.h"

namespace {

using platform::ParticleSystem;

class ParticleTest : public ::testing::Test {
  protected:
    ParticleTest() { platform::Particles::Install(t.engine()); }
    ParticleSystem& System(const char* name, platform::Transform* parent = nullptr) {
        auto& p = t->CreateObject(name, parent).AddComponent<ParticleSystem>();
        return p;
    }
    testing_support::TestEngine t;
};

TEST_F(ParticleTest, EmitsAtTheSetRate) {
    t->BeginBuild();
    ParticleSystem& p = System("Sparks");
    p.emissionRate = 30;
    // A life of 10 s outlasts the two seconds tested, so the count equals the number born: 30
    // after one second and 60 after two.
    p.minLifetime = p.maxLifetime = 10;
    t->EndBuild();
    t.StepFrames(60);
    EXPECT_NEAR(p.particleCount(), 30, 1);
    t.StepFrames(60);
    EXPECT_NEAR(p.particleCount(), 60, 1);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifeAndCapacityIsFixed) {
    t->BeginBuild();
    ParticleSystem& p = System("Sparks");
    p.emissionRate = 100;
    p.minLifetime = p.maxLifetime = 0.5f;
    p.maxParticles = 20;
    t->EndBuild();
    t.StepFrames(30);
    // Half a second at 100 a second would give 50 particles, but the cap holds the count at 20.
    EXPECT_EQ(p.particleCount(), 20);
    // Stop ends the emission and leaves living particles to age out. The 31 frames below are one
    // more than their life of 0.5 s, enough for the youngest.
    p.Stop();
    EXPECT_TRUE(p.particleCount() > 0 && !p.isPlaying());
    t.StepFrames(31);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleTest, ABoxShapeSpreadsTheBirthPlacesOverItTurnedWithTheObject) {
    t->BeginBuild();
    ParticleSystem& p = System("Drips");
    p.transform().SetLocalPosition({10, 5, 0});
    p.transform().SetLocalRotation(90);  // the 4 x 1 box stands upright: 1 wide, 4 high
    p.shapeSize = {4, 1};
    // Particles without speed stay where they were born, so their positions later on are still
    // their birth places.
    p.minSpeed = p.maxSpeed = 0;
    p.minLifetime = p.maxLifetime = 10;
    p.emissionRate = 200;
    t->EndBuild();
    t.StepFrames(30);
    ASSERT_GT(p.particleCount(), 50);
    float lowest = 100, highest = -100;
    for (const platform::Particle& particle : p.particles()) {
        EXPECT_NEAR(particle.position.x, 10, 0.5f + 1e-4f);
        // The long side of 4 now runs along y, so births reach 2 either way from 5, that is from 3
        // to 7.
        EXPECT_NEAR(particle.position.y, 5, 2 + 1e-4f);
        lowest = std::min(lowest, particle.position.y);
        highest = std::max(highest, particle.position.y);
    }
    EXPECT_GT(highest - lowest, 3) << "spread over the box, not at one point";
}

TEST_F(ParticleTest, BurstsGravityAndOverLifeValues) {
    t->BeginBuild();
    ParticleSystem& p = System("Confetti");
    p.emissionRate = 0;
    p.bursts = {{0.1f, 12}};
    p.minSpeed = p.maxSpeed = 0;
    p.gravity = {0, -10};
    p.minLifetime = p.maxLifetime = 1;
    p.minSize = p.maxSize = 1;
    p.sizeAtEnd = 0;
    p.endColor = platform::Color{1, 1, 1, 0};
    p.looping = false;
    p.duration = 0.2f;
    t->EndBuild();
    // Five frames are 0.083 s, just short of the burst at 0.1 s; two more make 0.117 s and all 12
    // particles appear together.
    t.StepFrames(5);
    EXPECT_EQ(p.particleCount(), 0);
    t.StepFrames(2);
    ASSERT_EQ(p.particleCount(), 12);
    t.StepFrames(24);  // about 0.42 s of age
    const platform::Particle& q = p.particles()[0];
    EXPECT_LT(q.velocity.y, -3.5f);
    // With a life of 1 s the age is also the fraction of life spent, so size and alpha fall in a
    // straight line: 0.6 at an age of 0.4.
    EXPECT_NEAR(q.size, 1 - q.age, 1e-4f);
    EXPECT_NEAR(q.color.a, 1 - q.age, 1e-4f);
    // Emission ended at 0.2 s, yet the system counts as playing while particles live. After 71
    // frames, about 1.18 s, the last of them has died and it no longer does.
    EXPECT_TRUE(p.isPlaying());
    t.StepFrames(40);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(ParticleTest, SpreadKeepsDirectionsInsideTheCone) {
    t->BeginBuild();
    ParticleSystem& p = System("Fountain");
    p.direction = 90;
    p.spread = 60;
    p.emissionRate = 0;
    t->EndBuild();
    p.Emit(100);
    float minAngle = 360, maxAngle = -360;
    for (const auto& q : p.particles()) {
        const float a = std::atan2(q.velocity.y, q.velocity.x) * platform::kRadToDeg;
        minAngle = std::min(minAngle, a);
        maxAngle = std::max(maxAngle, a);
    }
    // The spread is the full angle of the cone, half on each side of the direction: 90 degrees
    // with a spread of 60 gives 60 to 120.
    EXPECT_GE(minAngle, 60 - 1e-3f);
    EXPECT_LE(maxAngle, 120 + 1e-3f);
    EXPECT_GT(maxAngle - minAngle, 40);
}

TEST_F(ParticleTest, PlayAndStopReachChildrenWhenAsked) {
    t->BeginBuild();
    ParticleSystem& parent = System("Fireworks");
    ParticleSystem& child = System("Trail", &parent.transform());
    parent.playOnAwake = child.playOnAwake = false;
    t->EndBuild();
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
    // The parent is already playing here, and Play must still reach the child. Passing false keeps
    // either call to the parent alone.
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    parent.Stop();
    EXPECT_FALSE(child.isPlaying());
}

}  // namespace
