// The particle rotator follows its target's heading while its emitter plays.

#include "game/feedback/ParticleRotator.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/FrameworkFixture.h"

namespace {

using game::ParticleRotator;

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
  EXPECT_NEAR(rotator.startRotationY, std::numbers::pi_v<float>, 1e-4f);
  EXPECT_NEAR(rotator.shapeRotation.x, 90.f, 1e-4f);
  EXPECT_NEAR(rotator.shapeRotation.y, 180.f, 1e-3f);
}

}  // namespace
