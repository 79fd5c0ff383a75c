// The battle sandbox: two lines of the given kinds face each other, every soldier engages the
// nearest enemy and, whenever its target falls, the nearest one still standing; the battle ends
// once, when one side has nobody left, and the winners celebrate.

#include "game/army/BattleSandbox.h"

#include <gtest/gtest.h>

#include "support/ArmyFixture.h"

namespace {

using Team = game::SoldierTeam;

class BattleSandboxTest : public testsupport::ArmyFixture {
 protected:
  // Two lines of `perSide`, four to a row, 2 units apart, the front rows 4 units apart.
  game::BattleSandbox& MakeBattle(int perSide, std::vector<game::Soldier*> blue, std::vector<game::Soldier*> red) {
    return AddComponent<game::BattleSandbox>(CreateObject("Battle"), [&](game::BattleSandbox& b) {
      b.perSide = perSide;
      for (game::Soldier* s : blue) b.playerKinds.emplace_back(s);
      for (game::Soldier* s : red) b.enemyKinds.emplace_back(s);
      b.column = 4;
      b.spacing = 2.f;
      b.distance = 4.f;
    });
  }
  static game::Soldier* Target(const engine::Ref<game::Soldier>& s) {
    return dynamic_cast<game::Soldier*>(s->behaviour()->target.get());
  }
};

TEST_F(BattleSandboxTest, EachSoldierEngagesTheEnemyAcrossAndWhenItFallsTheNearestStillStanding) {
  game::Soldier& blue = MakeSoldierTemplate({.name = "Blue", .damage = 50, .attackRate = 0.1f});
  game::Soldier& weak = MakeSoldierTemplate({.name = "Weak", .health = 40, .damage = 1});
  game::Soldier& tough = MakeSoldierTemplate({.name = "Tough", .health = 400, .damage = 1});
  game::BattleSandbox& battle = MakeBattle(4, {&blue}, {&weak, &tough});
  Frame();
  const auto& blues = battle.Soldiers(Team::Player);
  const auto& reds = battle.Soldiers(Team::Enemy);
  ASSERT_EQ(blues.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(blues[i]->team, Team::Player);
    EXPECT_EQ(reds[i]->team, Team::Enemy);
    EXPECT_EQ(Target(blues[i]), reds[i].get()) << "straight across";
    EXPECT_EQ(Target(reds[i]), blues[i].get());
  }
  // The weak ones fall at the first blow; their foes turn on the tough neighbour beside them.
  for (int i = 0; i < 120 && reds[0]->IsAlive(); ++i) Frame();
  ASSERT_FALSE(reds[0]->IsAlive());
  EXPECT_EQ(Target(blues[0]), reds[1].get());
  EXPECT_EQ(Target(blues[2]), reds[1].get()) << "as near as reds[3], and listed first";
  EXPECT_EQ(battle.Alive(Team::Enemy), 2);
}

TEST_F(BattleSandboxTest, TheBattleEndsOnceWhenASideIsGoneAndTheWinnersCelebrate) {
  game::Soldier& blue = MakeSoldierTemplate({.name = "Blue", .damage = 50, .attackRate = 0.1f});
  game::Soldier& red = MakeSoldierTemplate({.name = "Red", .health = 40, .damage = 1});
  game::BattleSandbox& battle = MakeBattle(3, {&blue}, {&red});
  std::vector<Team> endings;
  const engine::ScopedConnection heard = battle.BattleOverEvent.Add([&](Team t) { endings.push_back(t); });
  Seconds(10.f);
  EXPECT_TRUE(battle.Over());
  EXPECT_EQ(battle.Winner(), Team::Player);
  EXPECT_EQ(battle.Alive(Team::Enemy), 0);
  EXPECT_EQ(battle.Alive(Team::Player), 3);
  EXPECT_EQ(endings, (std::vector<Team>{Team::Player}));
  EXPECT_EQ(battle.Soldiers(Team::Player)[0]->behaviour()->anim->GetCurrentStateInfo(0).name, "Victory");
}

}  // namespace
