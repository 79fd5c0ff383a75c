// How soldiers move and fight: without a target they walk to their point and drift onto it once
// near; with one they close in, slowing inside five units, and fight only when strictly within
// range, hitting at the attack clip's hit frame; a soldier holds one target until it dies, and a
// dead soldier fights no more and leaves after its death clip.

#include "game/army/SoldierBehaviour.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "support/ArmyFixture.h"

namespace {

using engine::Vec3;
using State = game::SoldierBehaviour::SoldierState;

constexpr float kStep = engine::Time::kFixedDeltaTime;

class SoldierBehaviourTest : public testsupport::ArmyFixture {
 protected:
  // Runs frames until n more physics steps have passed.
  void Steps(int n) {
    const std::uint64_t until = runtime.time().physicsStepCount() + static_cast<std::uint64_t>(n);
    while (runtime.time().physicsStepCount() < until) Frame();
  }
  // Ticks exactly one physics step (and a frame around it).
  void OneStep() { runtime.Tick(kStep); }
};

TEST_F(SoldierBehaviourTest, NearItsPointASoldierIdlesYetDriftsOntoItAndFartherAwayItWalksAtFullSpeed) {
  struct Case {
    float away;
    State state;
    float speedShare;  // of moveSpeed
  };
  // s is the squared distance: 0.2 away gives 0.04, below the 0.1 at which a soldier walks.
  const Case cases[] = {{0.2f, State::Idle, 0.04f}, {2.f, State::Walk, 1.f}, {0.5f, State::Walk, 0.25f}};
  game::Soldier& original = MakeSoldierTemplate({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    game::Soldier& s = Spawn(original, {0, 0, 0});
    game::SoldierBehaviour& b = *s.behaviour();
    b.SetTargetPos({c.away, 0, 0}, 3.f);
    OneStep();
    EXPECT_EQ(b.state(), c.state);
    EXPECT_NEAR(s.position().x, c.speedShare * 3.f * kStep, 1e-5f);
    s.object().SetActive(false);
  }
}

TEST_F(SoldierBehaviourTest, ATargetExactlyAtRangeIsNotInRangeSoTheSoldierKeepsWalkingSlowerInsideFiveUnits) {
  struct Case {
    float distance;
    State state;
    float speedShare;
  };
  const Case cases[] = {{1.5f, State::Walk, 1.5f / 5.f},  // exactly the range: still out of it
                        {1.49f, State::Fight, 0.f},
                        {3.f, State::Walk, 3.f / 5.f},
                        {8.f, State::Walk, 1.f}};
  game::Soldier& original = MakeSoldierTemplate({.range = 1.5f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    game::Soldier& s = Spawn(original, {0, 0, 0});
    game::Soldier& foe = Spawn(original, {0, 0, c.distance});
    s.behaviour()->Attack(&foe, nullptr);
    OneStep();
    EXPECT_EQ(s.behaviour()->state(), c.state);
    EXPECT_NEAR(s.position().z, c.speedShare * 3.f * kStep, 1e-5f);
    s.object().SetActive(false);
    foe.object().SetActive(false);
  }
}

TEST_F(SoldierBehaviourTest, TwoSoldiersInRangeHitEachOtherAtTheHitFrameOnceEveryClipAndRate) {
  game::Soldier& original = MakeSoldierTemplate({.health = 100, .damage = 10, .attackRate = 0.4f});
  game::Soldier& a = Spawn(original, {0, 0, 0});
  game::Soldier& b = Spawn(original, {0, 0, 1}, engine::AngleAxis(180.f, engine::kUp));
  a.behaviour()->Attack(&b, nullptr);
  Seconds(0.05f);
  EXPECT_EQ(b.currentHealth, 100) << "the swing has begun, the hit frame not yet come";
  Seconds(kHitAt + 0.05f);
  EXPECT_EQ(b.currentHealth, 90);
  // One attack takes the clip and the rate: the next hit comes a second after the first.
  Seconds(kAttackSeconds + 0.4f - 0.15f);
  EXPECT_EQ(b.currentHealth, 90);
  Seconds(0.2f);
  EXPECT_EQ(b.currentHealth, 80);
  EXPECT_EQ(a.currentHealth, 100) << "b was given no target";
}

TEST_F(SoldierBehaviourTest, ASoldierHoldsOneTargetUntilItDiesThenItsWinCallbackMayGiveTheNext) {
  game::Soldier& original = MakeSoldierTemplate({.health = 10, .damage = 10, .attackRate = 0.f});
  game::Soldier& a = Spawn(original, {0, 0, 0});
  game::Soldier& first = Spawn(original, {0, 0, 1});
  game::Soldier& second = Spawn(original, {1, 0, 0});
  int wins = 0;
  a.behaviour()->Attack(&first, [&](game::SoldierBehaviour& winner) {
    ++wins;
    winner.Attack(&second, nullptr);
  });
  a.behaviour()->Attack(&second, nullptr);
  EXPECT_EQ(a.behaviour()->target.get(), &first) << "a second target is ignored while one is engaged";
  Seconds(kHitAt + 0.15f);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(a.behaviour()->target.get(), &second);
  a.behaviour()->Disengage();
  EXPECT_EQ(a.behaviour()->target.get(), nullptr);
  EXPECT_EQ(a.behaviour()->state(), State::Idle);
}

TEST_F(SoldierBehaviourTest, ADeadSoldierStopsLetsItsTargetGoAndIsHiddenAfterItsDeathClip) {
  game::Soldier& original = MakeSoldierTemplate({.health = 10});
  game::Soldier& s = Spawn(original, {0, 0, 0});
  game::Soldier& foe = Spawn(original, {0, 0, 5});
  s.behaviour()->Attack(&foe, nullptr);
  s.TakeDamage(10, game::DamageType::Normal);
  EXPECT_TRUE(s.behaviour()->isDead);
  EXPECT_EQ(s.behaviour()->target.get(), nullptr);
  EXPECT_EQ(s.behaviour()->anim->GetCurrentStateInfo(0).name, "Die");
  const Vec3 at = s.position();
  Seconds(0.5f);
  EXPECT_EQ(s.position(), at) << "no more movement";
  EXPECT_TRUE(s.object().activeSelf());
  Seconds(kDieSeconds - 0.5f + 0.05f);
  EXPECT_FALSE(s.object().activeSelf()) << "back to its pool";
}

TEST_F(SoldierBehaviourTest, AReusedSoldierNoLongerHearsTheDeathOfItsLastLifesTarget) {
  game::Soldier& original = MakeSoldierTemplate({.health = 10});
  game::Soldier& s = Spawn(original, {0, 0, 0});
  game::Soldier& foe = Spawn(original, {0, 0, 5});
  int wins = 0;
  s.behaviour()->Attack(&foe, [&](game::SoldierBehaviour&) { ++wins; });
  s.object().SetActive(false);
  game::Soldier& again = Spawn(original, {3, 0, 0});
  ASSERT_EQ(&again, &s) << "the pool hands the same soldier out again";
  foe.TakeDamage(10, game::DamageType::Normal);
  EXPECT_EQ(wins, 0);
}

TEST_F(SoldierBehaviourTest, TheModelTurnsTowardWhereTheSoldierGoesWhileItsRootNeverTurns) {
  game::Soldier& original = MakeSoldierTemplate({});
  game::Soldier& s = Spawn(original, {0, 0, 0});
  s.behaviour()->SetTargetPos({5, 0, 0}, 3.f);
  Seconds(1.f);
  EXPECT_EQ(s.transform().rotation(), engine::kIdentity);
  const Vec3 facing = s.behaviour()->graphic->transform().forward();
  EXPECT_GT(glm::dot(facing, Vec3(1, 0, 0)), 0.99f);
}

TEST_F(SoldierBehaviourTest, ARangedSoldierShootsABulletThatHitsOnArrival) {
  game::Soldier& archer = MakeSoldierTemplate({.name = "Archer", .damage = 7, .range = 8.f, .ranged = true});
  game::Soldier& target = MakeSoldierTemplate({.name = "Goblin"});
  game::Soldier& a = Spawn(archer, {0, 0, 0});
  game::Soldier& t = Spawn(target, {0, 0, 6});
  a.behaviour()->Attack(&t, nullptr);
  Seconds(kHitAt + 0.05f);
  EXPECT_EQ(t.currentHealth, 100) << "the arrow is in the air";
  Seconds(1.2f);
  EXPECT_EQ(t.currentHealth, 93);
}

}  // namespace
