// Curved bullets: they fly from their muzzle to one unit above the target along an arc, taking the
// drop curve's time or, speed-based, the time their speed needs over the flat distance; a target
// that dies in flight takes nothing and the bullet lands where it last was.

#include "game/army/Bullet_Curved.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "support/ArmyFixture.h"

namespace {

using engine::Vec3;

class BulletCurvedTest : public testsupport::ArmyFixture {
 protected:
  game::Soldier& target = Spawn(MakeSoldierTemplate({.name = "Goblin", .health = 50}), {5, 0, 0});
};

TEST_F(BulletCurvedTest, ASpeedBasedBulletCoversItsFlatDistanceAtItsSpeed) {
  game::Bullet_Curved& arrow = BulletTemplate();
  arrow.speedBased = true;
  arrow.speed = 10.f;
  auto* flying = dynamic_cast<game::Bullet_Curved*>(arrow.Create({0, 1, 0}, target, 8));
  ASSERT_NE(flying, nullptr);
  EXPECT_FLOAT_EQ(flying->speedMultiplier, 2.f) << "5 units at 10 per second over a 1-second curve";
  Seconds(0.45f);
  EXPECT_EQ(target.currentHealth, 50);
  Seconds(0.1f);
  EXPECT_EQ(target.currentHealth, 42);
  EXPECT_FALSE(flying->object().activeSelf());
}

TEST_F(BulletCurvedTest, TheArcRisesAboveTheStraightLineAndEndsOneUnitAboveTheTarget) {
  game::Bullet_Curved& arrow = BulletTemplate();
  arrow.CurveAmount = 2.f;
  auto* flying = dynamic_cast<game::Bullet_Curved*>(arrow.Create({0, 1, 0}, target, 8));
  Seconds(0.5f);
  EXPECT_GT(flying->transform().position().y, 1.9f) << "near the top of the arc";
  EXPECT_NEAR(flying->transform().position().x, 2.5f, 0.2f);
  EXPECT_NEAR(glm::distance(flying->endPos, target.position() + Vec3(0, 1, 0)), 0.f, 1e-5f);
}

TEST_F(BulletCurvedTest, ATargetThatDiesInFlightTakesNothingAndTheBulletLandsWhereItLastWas) {
  game::Bullet_Curved& arrow = BulletTemplate();
  auto* flying = dynamic_cast<game::Bullet_Curved*>(arrow.Create({0, 1, 0}, target, 8));
  Seconds(0.3f);
  target.TakeDamage(50, game::DamageType::Normal);
  const Vec3 last = target.position() + Vec3(0, 1, 0);
  target.transform().SetPosition({9, 0, 9});  // the body is carried off
  Seconds(1.f);
  EXPECT_EQ(target.currentHealth, 0);
  EXPECT_FALSE(flying->object().activeSelf());
  EXPECT_NEAR(glm::distance(flying->transform().position(), last), 0.f, 1e-4f);
}

}  // namespace
