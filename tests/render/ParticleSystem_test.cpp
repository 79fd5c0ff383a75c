// The particle system: emission at its rate and in bursts, lifetimes, shapes, and children.

#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "support/FrameworkFixture.h"

namespace {

using engine::ParticleSystem;
using engine::Vec3;

// Tests either let a system emit at its rate over frames, or set the rate to 0 and call Emit,
// which gives an exact number of particles at a known moment.
class ParticleSystemTest : public testsupport::FrameworkFixture {
 protected:
  // Without a parent the object comes from the fixture's CreateObject. Only rate and lifetime are
  // set here; a test that depends on another property sets it itself before Play.
  ParticleSystem& Emitter(const std::string& name, float rate, float lifetime, engine::Object* parent = nullptr) {
    engine::Object& o = parent ? runtime.CreateObject(name, parent) : CreateObject(name);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.rateOverTime = rate;
    ps.startLifetime = lifetime;
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstWithinItsPool) {
  struct Case {
    float rate;
    int burst;
    int maxParticles;
    int frames;
    std::size_t expected;
  };
  // Sixty frames are one second. So 30 a second gives 30; 10 a second over half a second plus a
  // burst of 5 gives 10; one frame at 60 a second gives 1; 100 a second stops at the pool's 20;
  // and a burst alone gives its 12. Lifetime and duration of 100 s keep particles from dying and
  // the burst from repeating within a case.
  for (const Case& c : {Case{30.f, 0, 1000, 60, 30}, Case{10.f, 5, 1000, 30, 10}, Case{60.f, 0, 1000, 1, 1},
                        Case{100.f, 0, 20, 60, 20}, Case{0.f, 12, 1000, 10, 12}}) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << " burst " << c.burst << " pool " << c.maxParticles);
    ParticleSystem& ps = Emitter("Sparks", c.rate, 100.f);
    ps.duration = 100.f;
    ps.burstCount = c.burst;
    ps.maxParticles = c.maxParticles;
    ps.Play();
    Frames(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected);
    DestroyNow(ps.object());
  }
}

TEST_F(ParticleSystemTest, TheSameSeedAndFrameTimesGiveTheSameParticles) {
  auto run = [](std::uint64_t seed) {
    // Each run has its own runtime, so its random numbers start from the seed and are not shifted
    // by what the fixture's runtime has drawn.
    engine::Runtime rt({.seed = seed});
    auto& ps = rt.CreateObject("Fx").AddComponent<ParticleSystem>();
    ps.startSpeed = engine::FloatRange(1.f, 3.f);
    ps.gravityModifier = 0.5f;
    ps.Play();
    for (int i = 0; i < 30; ++i) rt.Tick(kFrameTime);
    std::vector<Vec3> positions;
    for (const auto& p : ps.particles()) positions.push_back(p.position);
    return positions;
  };
  const auto first = run(7);
  // Two empty lists would be equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, StopEmittingLetsLiveParticlesLiveOutTheirLifetimeWhileStopClearsThem) {
  ParticleSystem& ps = Emitter("Dust", 20.f, 0.5f);
  ps.Play();
  Frames(30);
  // Half a second at 20 a second emits about 10, and with a lifetime of 0.5 s the oldest may be
  // about to die, so the check asks just for more than 5.
  const std::size_t live = ps.particleCount();
  ASSERT_GT(live, 5u);

  ps.StopEmitting();
  EXPECT_FALSE(ps.isEmitting());
  Frames(1);
  EXPECT_TRUE(ps.isPlaying()) << "playing while particles live";
  EXPECT_LE(ps.particleCount(), live) << "no new particles";
  EXPECT_GT(ps.particleCount(), 0u);
  // The youngest particle may date from the last frame before the stop. Half a second and one
  // frame more are enough for it to reach its lifetime too.
  Seconds(0.5f);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying()) << "done once the last one died";

  ps.Play();
  Frames(10);
  ASSERT_GT(ps.particleCount(), 0u);
  ps.Stop();
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsEmittingAndAOneShotEndsAfterItsDuration) {
  ParticleSystem& loop = Emitter("Loop", 10.f, 0.2f);
  ParticleSystem& once = Emitter("Once", 10.f, 0.2f);
  // Both systems reach the end of their duration after 0.5 s, where the looping one begins again.
  // The 0.3 s that follow exceed the 0.2 s lifetime, so the one-shot has run empty, while the loop
  // at 10 a second keeps about two alive.
  loop.duration = once.duration = 0.5f;
  once.looping = false;
  loop.burstCount = once.burstCount = 3;
  loop.Play();
  once.Play();
  Seconds(0.5f);
  EXPECT_TRUE(loop.isEmitting());
  EXPECT_FALSE(once.isEmitting());
  Seconds(0.3f);
  EXPECT_GT(loop.particleCount(), 0u);
  EXPECT_FALSE(once.isPlaying());
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayAndStopEvenWhileTheirObjectIsHidden) {
  ParticleSystem& root = Emitter("Effect", 10.f, 1.f);
  ParticleSystem& child = Emitter("Sparks", 10.f, 1.f, &root.object());
  // Smoke is a grandchild of the root and its object is inactive, so the calls must reach through
  // the whole subtree and not skip hidden objects.
  ParticleSystem& hidden = Emitter("Smoke", 10.f, 1.f, &child.object());
  hidden.object().SetActive(false);

  root.Play(false);
  EXPECT_TRUE(root.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  root.Play();
  for (ParticleSystem* ps : {&root, &child, &hidden}) EXPECT_TRUE(ps->isEmitting()) << ps->object().name();
  root.StopEmitting();
  for (ParticleSystem* ps : {&root, &child, &hidden}) EXPECT_FALSE(ps->isEmitting()) << ps->object().name();
  root.Stop();
  for (ParticleSystem* ps : {&root, &child, &hidden}) EXPECT_FALSE(ps->isPlaying()) << ps->object().name();
}

TEST_F(ParticleSystemTest, AConeSpraysUpWithinItsAngleAndGravityBendsTheParticlesDown) {
  ParticleSystem& ps = Emitter("Fountain", 0.f, 10.f);
  ps.shape = engine::ParticleShape::Cone;
  ps.shapeAngle = 20.f;
  // With no radius every particle starts exactly at the object's position, which allows the exact
  // comparison below.
  ps.shapeRadius = 0.f;
  ps.startSpeed = 5.f;
  ps.object().transform().SetPosition({2.f, 0.f, 3.f});
  ps.Play();
  ps.Emit(50);
  for (const auto& p : ps.particles()) {
    EXPECT_LE(engine::Angle(p.velocity, Vec3(0.f, 1.f, 0.f)), 20.01f);
    EXPECT_NEAR(glm::length(p.velocity), 5.f, 1e-4f);
    EXPECT_EQ(p.position, Vec3(2.f, 0.f, 3.f));
  }
  // Gravity is switched on after the launch velocities are checked, and it acts on particles
  // already in flight. Their upward speed is at most 5, so a pull of more than 5 units per second
  // squared turns them all downward within the second.
  ps.gravityModifier = 1.f;
  Seconds(1.f);
  for (const auto& p : ps.particles()) EXPECT_LT(p.velocity.y, 0.f) << "falling after a second";
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereEmittedAndLocalOnesMoveWithTheObject) {
  ParticleSystem& world = Emitter("World", 0.f, 10.f);
  ParticleSystem& local = Emitter("Local", 0.f, 10.f);
  local.worldSpace = false;
  for (ParticleSystem* ps : {&world, &local}) {
    ps->startSpeed = 0.f;
    ps->shapeRadius = 0.f;
    ps->Play();
    ps->Emit(1);
    // The move comes after the emission, and speed and radius are 0, so the object's shift is the
    // only thing that can change a position. A local particle keeps its stored coordinates in the
    // object's space, and TransformPoint turns them into (5, 0, 0).
    ps->object().transform().SetPosition({5.f, 0.f, 0.f});
  }
  Frames(1);
  EXPECT_EQ(world.particles()[0].position, Vec3(0.f));
  EXPECT_EQ(local.transform().TransformPoint(local.particles()[0].position), Vec3(5.f, 0.f, 0.f));
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverEachParticlesLife) {
  ParticleSystem& ps = Emitter("Puff", 0.f, 1.f);
  ps.startSize = 2.f;
  ps.endSizeMultiplier = 0.f;
  ps.colorOverLifetime = {{0.f, engine::Vec4(1.f)}, {1.f, engine::Vec4(1.f, 1.f, 1.f, 0.f)}};
  ps.Play();
  ps.Emit(1);
  // At half of its 1 s life the size is 2 times the midpoint of 1 and 0, so 1, and alpha is 0.5.
  // One frame more or less shifts these by about 0.033 and 0.017, which the tolerances cover.
  Seconds(0.5f);
  ASSERT_EQ(ps.particleCount(), 1u);
  const auto& p = ps.particles()[0];
  EXPECT_NEAR(ps.SizeOf(p), 1.f, 0.05f);
  EXPECT_NEAR(ps.ColorOf(p).w, 0.5f, 0.03f);
}

TEST_F(ParticleSystemTest, SwitchingTheObjectOffStopsAndClearsAndPlayOnAwakeStartsAgain) {
  ParticleSystem& ps = Emitter("Aura", 10.f, 1.f);
  // The component was added to an active object before this flag was set, so the object is
  // switched off and on to make the flag take effect.
  ps.playOnAwake = true;
  ps.object().SetActive(false);
  ps.object().SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  Frames(10);
  ASSERT_GT(ps.particleCount(), 0u);
  ps.object().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
