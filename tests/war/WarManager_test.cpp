// The war: turning warMode on gathers the ranks' soldiers into the player's squad in their parade
// layout, marches it 6 units short of each enemy squad of the current territory in turn and fights
// there; the war ends with the territory's last squad (the winners celebrate and leave) or with the
// player's last soldier (the enemy's survivors walk back to their places). The war controls hide
// while a war runs and come back with the next soldier a rank spawns.

#include "game/war/WarManager.h"

#include <gtest/gtest.h>

#include "engine/nav/NavigationService.h"
#include "game/army/PlayerSquad.h"
#include "game/war/EnemyTerritory.h"
#include "game/war/MarchButton.h"
#include "game/war/WarButton.h"
#include "support/WarFixture.h"

namespace {

using engine::Vec3;

// Plays whole wars by switching the warMode asset and running frames. MakeArmy builds the ranks,
// the manager and the player's squad, Recruit fills the ranks and MakeTerritory supplies the
// enemy; turning warMode on then moves the soldiers into the player's squad and sends it against
// the territory's current squad. For a real fight, Recruit and MakeTerritory must come before the
// switch. The same asset turning off is how a case learns that the war is over.
class WarManagerTest : public testsupport::WarFixture {
 protected:
  ~WarManagerTest() override { game::EnemyTerritory::currentTerritory.Reset(); }

  // A war manager over three ranks at x = 0, 4 and 8 (each with one point per soldier), and the
  // player's squad.
  void MakeArmy() {
    engine::Object& manager = CreateObject("Army");
    for (int i = 0; i < 3; ++i) {
      game::SoldierRank& rank = MakeRank(MakeLevel("Rank" + std::to_string(i)),
                                         {.capacities = {4}, .position = {4.f * static_cast<float>(i), 0.f, 0.f}},
                                         [](game::SoldierRank& r) { r.isActive = true; });
      rank.object().SetParent(&manager, true);
      ranks.push_back(&rank);
    }
    warManager = &AddComponent<game::WarManager>(manager, [&](game::WarManager& w) { w.warMode = &war; });
    playerSquad = &AddComponent<game::PlayerSquad>(CreateObject("PlayerSquad"));
  }
  // Soldiers of kind waiting on the ranks, count per rank.
  void Recruit(game::SoldierData& kind, int perRank) {
    for (game::SoldierRank* rank : ranks)
      for (int i = 0; i < perRank; ++i) {
        // A point is reserved before each spawn, and a rank has only four of them, so perRank
        // should stay within 4.
        rank->ReservePoint();
        rank->SpawnSoldier(kind, rank->transform().position());
      }
    // Waits until the soldiers stand ready on their ranks, for cases read readySoldiers or start
    // the war right afterwards.
    Seconds(kTokenSeconds + 0.05f);
  }
  // The current territory: `squads` squads of `perSquad` goblins from z = 20 on, 10 units apart.
  game::EnemyTerritory& MakeTerritory(int squads, int perSquad) {
    std::vector<game::EnemySquad*> list;
    for (int i = 0; i < squads; ++i)
      list.push_back(&MakeEnemySquad("Squad" + std::to_string(i), {0.f, 0.f, 20.f + 10.f * i}, goblins, perSquad));
    auto& territory = AddComponent<game::EnemyTerritory>(CreateObject("Territory"), [&](game::EnemyTerritory& t) {
      t.key = "Camp";
      for (game::EnemySquad* s : list) t.squads.emplace_back(s);
    });
    // The territory becomes the current one on its first frame; a war started before that would
    // have no current territory to march on.
    Frame();
    return territory;
  }
  // Walkable ground from the ranks to past the territory.
  void AddWalkableGround() {
    engine::Runtime::Batch batch(runtime);
    engine::Object& o = CreateObject("Ground");
    o.transform().SetPosition({4.f, 0.f, 20.f});
    o.AddComponent<engine::NavWalkable>().size = {40.f, 0.f, 60.f};
  }
  // Runs until warMode turns off (at most `seconds`).
  void RunWar(float seconds) {
    // Counts 60 frames to the second, so 60 s is 3600 frames at most; the bound turns an endless
    // war into a failed check rather than a hang.
    for (int i = 0; i < static_cast<int>(seconds * 60.f) && war.Value(); ++i) Frame();
  }

  game::Soldier& goblin = MakeSoldierTemplate({.name = "Goblin", .health = 30, .damage = 5, .attackRate = 0.2f});
  game::SoliderData_Enemy& goblins = EnemyKind(goblin);
  std::vector<game::SoldierRank*> ranks;
  game::WarManager* warManager = nullptr;
  game::PlayerSquad* playerSquad = nullptr;
};

TEST_F(WarManagerTest, TheSquadGathersAtTheRanksCentreWithTheParadeLayoutAsItsFormation) {
  MakeArmy();
  game::SoldierData& swordsman = MakeRecruit("Swordsman", wood, game::SoldierAttackType::Melee, 1);
  Recruit(swordsman, 1);
  MakeTerritory(1, 1);
  game::Soldier* last = ranks[2]->readySoldiers[0].get();
  // Moves the soldier off its place on the rank at x = 8. The ranks' centre is x = (0 + 4 + 8) / 3
  // = 4, so its place in the formation must come out as (9 - 4, 0, 1) = (5, 0, 1): the layout
  // follows where the soldiers stand, not the rank points.
  last->transform().SetPosition({9.f, 0.f, 1.f});
  war.SetValue(true);
  // No frame runs before these checks: the soldiers change hands within SetValue.
  EXPECT_EQ(playerSquad->SoldierCount(), 3);
  for (game::SoldierRank* rank : ranks) EXPECT_EQ(rank->SoldierCount(), 0);
  EXPECT_EQ(playerSquad->soldiersPos[2], Vec3(5.f, 0.f, 1.f));
  EXPECT_EQ(game::WarManager::GlobalEnemySquad.get(), game::EnemyTerritory::currentTerritory->squads[0].get());
}

TEST_F(WarManagerTest, TheMarchStopsSixUnitsShortOfTheEnemyOnTheSideItComesFrom) {
  AddWalkableGround();
  engine::NavigationService nav{runtime};
  MakeArmy();
  game::SoldierData& swordsman = MakeRecruit("Swordsman", wood, game::SoldierAttackType::Melee, 1);
  Recruit(swordsman, 1);
  MakeTerritory(1, 1);
  // Shifts the ranks to x = -4, 0 and 4 so that their centre is x = 0, in line with the enemy, and
  // the march runs straight along z.
  for (int i = 0; i < 3; ++i) ranks[i]->transform().SetPosition({4.f * static_cast<float>(i - 1), 0.f, 0.f});
  war.SetValue(true);
  EXPECT_NEAR(playerSquad->transform().position().x, 0.f, 1e-4f) << "from the ranks' centre straight on";
  for (int i = 0; i < 600 && playerSquad->currentMove.Running(); ++i) Frame();
  const Vec3 at = playerSquad->transform().position();
  // The enemy stands at z = 20, so six units short is z = 14; the squad may rest anywhere within
  // stopDistance of that point.
  EXPECT_LT(glm::length(engine::Vec2(at.x, at.z - 14.f)), game::Squad::stopDistance);
  for (const auto& s : playerSquad->soldiers) EXPECT_NE(s->behaviour()->target.get(), nullptr) << "the fight is on";
}

TEST_F(WarManagerTest, TheSquadsAreFoughtInTurnAndTheWarIsWonRightAfterTheLastFalls) {
  MakeArmy();
  // One hit of 100 exceeds a goblin's 30 health, and 5000 health outlasts their hits of 5, so the
  // heroes win without losses; the final count of three relies on this.
  game::Soldier& hero = MakeSoldierTemplate({.name = "Hero", .health = 5000, .damage = 100, .attackRate = 0.1f});
  game::SoldierData& heroes = MakeRecruit("Hero", wood, game::SoldierAttackType::Melee, 1);
  heroes.template_ = &hero;
  Recruit(heroes, 1);
  game::EnemyTerritory& territory = MakeTerritory(3, 2);
  std::vector<const game::Squad*> marchedTo;
  war.SetValue(true);
  marchedTo.push_back(warManager->currentEnemySquad.get());
  bool wonAfterLast = false;
  const engine::ScopedConnection off = war.ValueChangeEvent.Add([&](bool on) {
    // Taken inside the change event, so it shows that the territory was already beaten when the
    // war was switched off, not merely some time after.
    if (!on) wonAfterLast = territory.IsDefeated() && territory.squads[2]->SoldierCount() == 0;
  });
  for (int i = 0; i < 60 * 120 && war.Value(); ++i) {
    Frame();
    // Notes a target only when it differs from the last one noted and is not null, so long fights
    // and gaps between squads add no entries.
    if (warManager->currentEnemySquad.get() != marchedTo.back() && warManager->currentEnemySquad)
      marchedTo.push_back(warManager->currentEnemySquad.get());
  }
  EXPECT_FALSE(war.Value());
  EXPECT_TRUE(wonAfterLast);
  EXPECT_EQ(marchedTo, (std::vector<const game::Squad*>{territory.squads[0].get(), territory.squads[1].get(),
                                                        territory.squads[2].get()}));
  EXPECT_EQ(playerSquad->SoldierCount(), 3);
  EXPECT_EQ(playerSquad->soldiers[0]->behaviour()->anim->GetCurrentStateInfo(0).name, "Victory");
  Seconds(game::Squad::kDisbandDelay + 0.1f);
  EXPECT_EQ(playerSquad->SoldierCount(), 0) << "the winners have left";
}

TEST_F(WarManagerTest, ALostWarSendsTheEnemySurvivorsBackAndTheNextWarMarchesOnTheSameSquad) {
  MakeArmy();
  // A recruit's 10 health lasts two goblin hits of 5 while a goblin's 30 takes thirty hits of 1,
  // so the war is lost and some enemies survive to walk back.
  game::Soldier& recruit = MakeSoldierTemplate({.name = "Recruit", .health = 10, .damage = 1, .attackRate = 1.f});
  game::SoldierData& recruits = MakeRecruit("Recruit", wood, game::SoldierAttackType::Melee, 1);
  recruits.template_ = &recruit;
  Recruit(recruits, 1);
  game::EnemyTerritory& territory = MakeTerritory(2, 3);
  game::EnemySquad& first = *territory.squads[0];
  war.SetValue(true);
  RunWar(60.f);
  EXPECT_FALSE(war.Value());
  EXPECT_EQ(playerSquad->SoldierCount(), 0);
  EXPECT_EQ(territory.squadIndex, 0);
  ASSERT_GT(first.SoldierCount(), 0);
  Seconds(6.f);
  for (int i = 0; i < first.SoldierCount(); ++i)
    EXPECT_LT(glm::distance(first.soldiers[i]->position(), first.FormationPoint(i)), 0.35f) << i;

  Recruit(recruits, 1);
  war.SetValue(true);
  EXPECT_EQ(warManager->currentEnemySquad.get(), &first);
}

TEST_F(WarManagerTest, AWarWithoutSoldiersEndsOnTheNextFrameAndLeavesTheTerritoryAsItWas) {
  MakeArmy();
  game::EnemyTerritory& territory = MakeTerritory(1, 2);
  war.SetValue(true);
  // An empty army does not switch the flag back inside its own change event; listeners hear the
  // start first and the end a frame later.
  EXPECT_TRUE(war.Value());
  Frame();
  EXPECT_FALSE(war.Value());
  EXPECT_FALSE(warManager->InWar());
  EXPECT_EQ(territory.squads[0]->SoldierCount(), 2);
}

TEST_F(WarManagerTest, TheWarControlsHideDuringAWarAndReturnWithTheNextSoldierSpawned) {
  MakeArmy();
  game::SoldierData& swordsman = MakeRecruit("Swordsman", wood, game::SoldierAttackType::Melee, 1);
  struct Case {
    const char* name;
    bool soldiersAtStart;
  };
  for (const Case c : {Case{"empty ranks", false}, Case{"soldiers waiting", true}}) {
    SCOPED_TRACE(c.name);
    if (c.soldiersAtStart) Recruit(swordsman, 1);
    engine::Object& controls = CreateObject("Controls");
    auto& march = AddComponent<game::MarchButton>(CreateObject("March"), [&](game::MarchButton& m) {
      m.warMode = &war;
      m.content = &controls;
      for (game::SoldierRank* r : ranks) m.ranks.emplace_back(r);
    });
    Frames(3);
    EXPECT_EQ(controls.activeSelf(), c.soldiersAtStart);
    if (!c.soldiersAtStart) {
      Recruit(swordsman, 1);
      EXPECT_TRUE(controls.activeSelf());
    }
    war.SetValue(true);
    EXPECT_FALSE(controls.activeSelf());
    war.SetValue(false);
    EXPECT_FALSE(controls.activeSelf());
    Recruit(swordsman, 1);
    EXPECT_TRUE(controls.activeSelf());
    // Empties the ranks so that the soldiers of this round do not count as waiting in the next,
    // which uses the same ranks again.
    for (game::SoldierRank* r : ranks) r->GiveSoldiers();
    DestroyNow(march.object());
    DestroyNow(controls);
  }
}

TEST_F(WarManagerTest, TheWarButtonGoesDownBeforeTheWarStarts) {
  auto& activator = CreateAsset<game::ScriptableBool>("framework/WarButtonUp");
  auto& button = AddComponent<game::WarButton>(CreateObject("WarButton"), [&](game::WarButton& b) {
    b.activator = &activator;
    b.warMode = &war;
  });
  // Both assets write to one list, which makes the order across them visible: "up" comes from the
  // test's own SetValue, "down" and then "war" from the click.
  std::vector<std::string> heard;
  const engine::ScopedConnection a =
      activator.ValueChangeEvent.Add([&](bool v) { heard.push_back(v ? "up" : "down"); });
  const engine::ScopedConnection w = war.ValueChangeEvent.Add([&](bool v) { heard.push_back(v ? "war" : "peace"); });
  activator.SetValue(true);
  EXPECT_TRUE(button.isActive);
  button.Click();
  EXPECT_EQ(heard, (std::vector<std::string>{"up", "down", "war"}));
  EXPECT_FALSE(button.isActive);
}

}  // namespace
