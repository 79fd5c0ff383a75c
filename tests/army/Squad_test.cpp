// Squads: members keep their formation, march along navigation corners, attack another squad's
// members and get a new enemy whenever theirs falls; the last member's death defeats the squad.

#include "game/army/Squad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationService.h"
#include "support/ArmyFixture.h"

namespace {

using engine::Vec3;

// A squad that remembers where its last member fell.
class RecordingSquad : public game::Squad {
 public:
  // One entry per call, so the size also tells whether a defeat was reported twice.
  std::vector<Vec3> defeats;

 protected:
  // The place is noted first, then the base class runs, because the defeat event still has to
  // reach its listeners.
  void SquadDefeat(Vec3 lastSoldierPos) override {
    defeats.push_back(lastSoldierPos);
    Squad::SquadDefeat(lastSoldierPos);
  }
};

// Squads are made empty at a given place and filled with spawned soldiers, whose order in the
// squad follows the order of the points. Tests rely on that when they match members with formation
// entries by index.
class SquadTest : public testsupport::ArmyFixture {
 protected:
  RecordingSquad& MakeSquad(std::string name, Vec3 at = Vec3(0.f)) {
    engine::Object& o = CreateObject(std::move(name));
    o.transform().SetPosition(at);
    return AddComponent<RecordingSquad>(o);
  }
  // Soldiers of kind at the given points, added to squad in order.
  std::vector<game::Soldier*> Fill(game::Squad& squad, game::Soldier& kind, std::vector<Vec3> at) {
    std::vector<game::Soldier*> added;
    for (Vec3 p : at) added.push_back(&Spawn(kind, p));
    squad.AddSoldiers(added);
    return added;
  }
  // Null stands both for no target and for a target that is not a soldier.
  static game::Soldier* Target(const game::Soldier& s) {
    return dynamic_cast<game::Soldier*>(s.behaviour()->target.get());
  }
  // Walkable ground: a plane of size x size centred on the origin.
  void AddWalkableGround(float size) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject("Ground");
    o.AddComponent<engine::NavWalkable>().size = {size, 0.f, size};
  }
};

TEST_F(SquadTest, TheNearerOfTwoEnemiesIsChosenUnlessItsRandomTermExceedsTheFartherOnesByMoreThan20) {
  game::Soldier& kind = MakeSoldierTemplate({});
  RecordingSquad& enemies = MakeSquad("Enemies");
  // Squared distances 10 and 30 from the attacker; the nearer one is listed first.
  const Vec3 attacker{0.f, 1.f, 0.f};
  // The attacker's height of 1 counts here: 9 + 1 = 10 for the first enemy and 25 + 1 + 4 = 30 for
  // the second.
  Fill(enemies, kind, {{3.f, 0.f, 0.f}, {5.f, 0.f, 2.f}});
  int nearer = 0;
  const int draws = 400;
  for (int i = 0; i < draws; ++i) {
    // This is a copy of the generator, so drawing from it predicts GetTarget's draws without using
    // them up. The order matters: one draw per member, as listed.
    engine::Random replay = runtime.random();
    const int a = replay.Range(-40, 40);
    const int b = replay.Range(-40, 40);
    game::Soldier* chosen = enemies.GetTarget(attacker);
    // The lower sum of squared distance and random term wins, so the farther enemy is chosen when
    // 10 + a > 30 + b. With a = 15 and b = -10 that is 25 against 20. At a difference of exactly
    // 20 the sums are equal and the first listed stays.
    EXPECT_EQ(chosen, enemies.soldiers[a - b > 20 ? 1 : 0].get()) << "draws " << a << ", " << b;
    nearer += chosen == enemies.soldiers[0].get();
  }
  // The nearer enemy must win clearly more often, but not every time, or the random term would
  // have no effect.
  EXPECT_GT(nearer, draws * 2 / 3);
  EXPECT_LT(nearer, draws);
}

TEST_F(SquadTest, WhenAnEnemyFallsItsKillerIsHandedAnotherLivingMemberOfTheAttackedSquad) {
  // One hit of 50 kills a member with 40 health, while hits of 1 barely touch 1000, so blue is
  // sure to outlast red.
  game::Soldier& strong = MakeSoldierTemplate({.name = "Strong", .health = 1000, .damage = 50, .attackRate = 0.1f});
  game::Soldier& weak = MakeSoldierTemplate({.name = "Weak", .health = 40, .damage = 1});
  RecordingSquad& blue = MakeSquad("Blue");
  RecordingSquad& red = MakeSquad("Red", {0.f, 0.f, 3.f});
  const auto blues = Fill(blue, strong, {{0.f, 0.f, 0.f}});
  const auto reds = Fill(red, weak, {{0.f, 0.f, 2.f}, {10.f, 0.f, 2.f}, {-10.f, 0.f, 2.f}});
  // Positions are stored relative to the squad: (10, 0, 2) seen from (0, 0, 3) becomes (10, 0,
  // -1).
  red.StoreSoldierPos();
  blue.Attack(red);
  red.Attack(blue);
  // The random terms cannot change this choice: the nearest scores at most 4 + 40 = 44, the others
  // at least 104 - 40 = 64.
  ASSERT_EQ(Target(*blues[0]), reds[0]) << "the one in reach, by far the nearest";
  for (const game::Soldier* r : reds) EXPECT_EQ(Target(*r), blues[0]);

  // The frame limit ends the loop even if the enemy never falls, and the assertion after it then
  // reports that.
  for (int i = 0; i < 300 && reds[0]->IsAlive(); ++i) Frame();
  ASSERT_FALSE(reds[0]->IsAlive());
  EXPECT_EQ(red.SoldierCount(), 2);
  ASSERT_EQ(red.soldiersPos.size(), 2u) << "the formation stays aligned with the members";
  // The fallen member's entry was removed with it, so index 0 now belongs to the second soldier.
  EXPECT_EQ(red.soldiersPos[0], Vec3(10.f, 0.f, -1.f));
  // Both remaining enemies started equally far away, so either one is a correct choice.
  game::Soldier* next = Target(*blues[0]);
  EXPECT_TRUE(next == reds[1] || next == reds[2]);

  for (int i = 0; i < 1200 && red.SoldierCount() > 0; ++i) Frame();
  EXPECT_EQ(red.SoldierCount(), 0);
  EXPECT_EQ(Target(*blues[0]), nullptr) << "an empty squad hands out nobody";
  EXPECT_EQ(red.defeats.size(), 1u);
  EXPECT_TRUE(blue.defeats.empty());
}

TEST_F(SquadTest, ASquadOfOneIsDefeatedOnceWhereItsSoldierFell) {
  game::Soldier& kind = MakeSoldierTemplate({.health = 30});
  RecordingSquad& squad = MakeSquad("Squad");
  const auto members = Fill(squad, kind, {{2.f, 0.f, 5.f}});
  int raised = 0;
  const engine::ScopedConnection heard = squad.SquadDefeatEvent.Add([&](game::Squad& s) {
    EXPECT_EQ(&s, &squad);
    ++raised;
  });
  members[0]->TakeDamage(30, game::DamageType::Normal);
  // The soldier is already dead, so this hit must not raise the defeat again.
  members[0]->TakeDamage(30, game::DamageType::Normal);
  EXPECT_EQ(raised, 1);
  // The place is the soldier's own, not that of the squad, which stands at the origin.
  EXPECT_EQ(squad.defeats, (std::vector<Vec3>{{2.f, 0.f, 5.f}}));
  EXPECT_EQ(squad.SoldierCount(), 0);
}

TEST_F(SquadTest, AMarchThatFindsNoPathArrivesAtOnceWhereTheSquadStands) {
  engine::NavigationService nav{runtime};  // no walkable ground: no mesh
  game::Soldier& kind = MakeSoldierTemplate({});
  RecordingSquad& squad = MakeSquad("Squad", {1.f, 0.f, 1.f});
  Fill(squad, kind, {{1.f, 0.f, 1.f}});
  squad.StoreSoldierPos();
  int arrived = 0;
  // The callback runs inside this call, so code that starts a march must be ready for its arrival
  // before MoveToPoint returns.
  squad.MoveToPoint({10.f, 0.f, 10.f}, [&] { ++arrived; });
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(squad.currentMove.Running());
  // Some frames pass to show that no late movement and no second arrival follow.
  Frames(10);
  EXPECT_EQ(squad.transform().position(), Vec3(1.f, 0.f, 1.f));
  EXPECT_EQ(arrived, 1);
}

TEST_F(SquadTest, AMarchFollowsTheCornersToTheGoalTurningTheFormationAndSkipsCornersWithinOneUnit) {
  AddWalkableGround(40.f);
  engine::NavigationService nav{runtime};
  game::Soldier& kind = MakeSoldierTemplate({.moveSpeed = 3.f});
  RecordingSquad& squad = MakeSquad("Squad");
  Fill(squad, kind, {{1.f, 0.f, 0.f}});
  squad.StoreSoldierPos();

  int arrived = 0;
  // The goal is about 0.71 away, less than one unit, so there is no corner left to walk to.
  squad.MoveToPoint({0.5f, 0.f, 0.5f}, [&] { ++arrived; });
  EXPECT_EQ(arrived, 1) << "every corner is already within a unit: no physics step";

  squad.MoveToPoint({10.f, 0.f, 0.f}, [&] { ++arrived; });
  EXPECT_TRUE(squad.currentMove.Running());
  for (int i = 0; i < 300 && arrived < 2; ++i) Frame();
  EXPECT_EQ(arrived, 2);
  const Vec3 at = squad.transform().position();
  // Only the distance on the ground counts, and the squad may stop up to stopDistance short of the
  // goal.
  EXPECT_LT(glm::length(engine::Vec2(at.x - 10.f, at.z)), game::Squad::stopDistance + 0.01f);
  // Marching along +x turns the squad that way: the member's offset (1, 0, 0) now points along -z.
  EXPECT_NEAR(squad.FormationPoint(0).z - at.z, -1.f, 0.05f);
  // The squad's arrival says nothing about its members, who walk to their formation points
  // themselves and get four seconds to catch up.
  Seconds(4.f);
  EXPECT_LT(glm::distance(squad.soldiers[0]->position(), squad.FormationPoint(0)), 0.35f);
}

TEST_F(SquadTest, HealReachesMembersStrictlyWithinRange) {
  game::Soldier& kind = MakeSoldierTemplate({.health = 100});
  RecordingSquad& squad = MakeSquad("Squad");
  // The first member is 2.9 away and gets 20 on top of 50. The second stands exactly on the range
  // of 3 and gets nothing.
  const auto members = Fill(squad, kind, {{2.9f, 0.f, 0.f}, {0.f, 0.f, 3.f}});
  for (game::Soldier* s : members) s->TakeDamage(50, game::DamageType::Normal);
  squad.HealSquad(Vec3(0.f), 3.f, 20);
  EXPECT_EQ(members[0]->currentHealth, 70);
  EXPECT_EQ(members[1]->currentHealth, 50);
}

TEST_F(SquadTest, AVictoryIsFollowedThreeSecondsLaterByTheDisbandThatHidesEveryMember) {
  game::Soldier& kind = MakeSoldierTemplate({});
  RecordingSquad& squad = MakeSquad("Squad");
  const auto members = Fill(squad, kind, {{0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}});
  squad.Victory();
  // At 2.9 seconds the squad must still be whole; the next 0.2 seconds carry it past the 3-second
  // mark.
  Seconds(2.9f);
  EXPECT_EQ(squad.SoldierCount(), 2);
  EXPECT_EQ(members[0]->behaviour()->anim->GetCurrentStateInfo(0).name, "Victory");
  Seconds(0.2f);
  EXPECT_EQ(squad.SoldierCount(), 0);
  for (game::Soldier* s : members) EXPECT_FALSE(s->object().activeSelf());
}

}  // namespace
