// The particle rotator follows its target's heading while its emitter plays.

#include "game/feedback/ParticleRotator.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/FrameworkFixture.h"

namespace {

using game::ParticleRotator;

// ParticleRotator adds its Offset to the heading of TargetTransform and passes the sum to the
// particle system on the same object, as the start rotation in radians and, with UpdateShapeRot,
// as the shape's turn in degrees. It does so per frame and only while the system plays, so a test
// has to call Play and run a frame before it reads the values.
class ParticleRotatorTest : public testsupport::FrameworkFixture {};

TEST_F(ParticleRotatorTest, AnOffsetOfNinetyOnATargetTurnedNinetyGivesAStartRotationOfPi) {
  engine::Object& hero = CreateObject("Hero");
  hero.transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
  engine::Object& dust = CreateObject("Dust");
  auto& ps = dust.AddComponent<engine::ParticleSystem>();
  auto& rotator = AddComponent<ParticleRotator>(dust, [&](ParticleRotator& r) {
    r.Offset = 90.f;
    r.TargetTransform = &hero;
    r.UpdateShapeRot = true;
  });

  Frame();
  EXPECT_EQ(rotator.startRotationY, 0.f) << "nothing while the emitter is stopped";

  ps.Play();
  Frame();
  // Heading 90 plus offset 90 is 180 degrees, which is pi in radians; the shape below keeps the
  // 180 in degrees.
  EXPECT_NEAR(rotator.startRotationY, std::numbers::pi_v<float>, 1e-4f);
  EXPECT_NEAR(rotator.shapeRotation.x, 90.f, 1e-4f);
  EXPECT_NEAR(rotator.shapeRotation.y, 180.f, 1e-3f);
  EXPECT_EQ(ps.startRotation, rotator.startRotationY) << "handed to the emitter";
  EXPECT_EQ(ps.shapeRotation, rotator.shapeRotation);
}

// A cone tipped flat and turned with the target's heading sprays behind it (offset 180), and every
// particle carries the turn it was emitted with.
TEST_F(ParticleRotatorTest, ATippedConeSpraysBehindTheTargetsHeadingWithTurnedSprites) {
  engine::Object& hero = CreateObject("Hero");
  hero.transform().SetLocalEulerAngles({0.f, 90.f, 0.f});  // heading +x
  engine::Object& spray = CreateObject("Spray");
  auto& ps = spray.AddComponent<engine::ParticleSystem>();
  ps.shape = engine::ParticleShape::Cone;
  // With no angle and no radius the cone shrinks to a single line, so the particles share one
  // exact direction.
  ps.shapeAngle = 0.f;
  ps.shapeRadius = 0.f;
  // One particle per frame at 60 frames a second, so ten frames give clearly more than the three
  // asked for below.
  ps.rateOverTime = 60.f;
  ps.startSpeed = 1.f;
  AddComponent<ParticleRotator>(spray, [&](ParticleRotator& r) {
    r.Offset = 180.f;
    r.TargetTransform = &hero;
    r.UpdateShapeRot = true;
  });
  ps.Play();
  Frames(10);
  ASSERT_GT(ps.particleCount(), 3u);
  for (const engine::Particle& p : ps.particles()) {
    EXPECT_NEAR(p.velocity.x, -1.f, 1e-3f) << "behind a hero heading +x";
    EXPECT_NEAR(p.velocity.y, 0.f, 1e-3f);
    // Heading 90 plus offset 180 is 270 degrees.
    EXPECT_NEAR(p.rotation, 270.f * ParticleRotator::kDegreesToRadians, 1e-4f);
  }
}

}  // namespace
