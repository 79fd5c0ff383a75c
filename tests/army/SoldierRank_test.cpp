// Ranks: their points on a grid that only ever grows with the level, reservations and spawns that
// fill the points in order (a token flies first), the first presentation of a kind, the war taking
// the soldiers and emptying the points, the item- and level-based ranks' ground and switches, and
// waiting soldiers standing again after a restart.

#include "game/army/SoldierRank.h"

#include <gtest/gtest.h>

#include "game/army/SoldierBehaviour.h"
#include "game/player/PlayerToolManager.h"
#include "support/RankFixture.h"

namespace {

using game::RankPointState;
using game::SoldierAttackType;
using State = game::RankPointState;

// Every test starts with a level variable and three recruits already made, in the order declared
// here: two melee kinds, one asking for wood and one for stone, and a ranged kind asking for
// stone. The ranks are made in the tests, so stored values can be set first.
class SoldierRankTest : public testsupport::RankFixture {
 protected:
  // Positions are copied out by value, so a list taken before a level up can still be compared
  // with the points afterwards.
  static std::vector<engine::Vec3> Places(const game::SoldierRank& rank) {
    std::vector<engine::Vec3> out;
    for (const auto& point : rank.points) out.push_back(point->transform().position());
    return out;
  }
  // The order is that of the waiting soldiers, so comparing the names also checks who stands
  // first.
  std::vector<std::string> Kinds(const game::SoldierRank& rank) const {
    std::vector<std::string> out;
    for (const game::SoldierData* kind : rank.WaitingKinds()) out.push_back(kind->Name);
    return out;
  }

  game::ScriptableInt& level = MakeLevel("MeleeRank");
  game::SoldierData& swordsman = MakeRecruit("Swordsman", wood, SoldierAttackType::Melee, 3);
  game::SoldierData& spearman = MakeRecruit("Spearman", stone, SoldierAttackType::Melee, 4);
  game::SoldierData& archer = MakeRecruit("Archer", stone, SoldierAttackType::Ranged, 3);
};

TEST_F(SoldierRankTest, PointsFillRowsOfColumnAndALevelUpAddsPointsWithoutMovingTheOthers) {
  // The stored value must be there before Load reads it. Level 1 then picks the second capacity,
  // 6, because capacities count from level 0.
  prefs.SetInt("MeleeRank", 1);
  level.Load();
  // Six points in rows of four make a full first row, points 0 to 3, and a second row with points
  // 4 and 5 only.
  game::SoldierRank& rank = MakeRank(level, {.capacities = {4, 6, 8},
                                             .column = 4,
                                             .size = {1.f, 1.f, 2.f},
                                             .offset = {0.f, 3.f},
                                             .position = {10.f, 0.f, 0.f}});
  ASSERT_EQ(rank.points.size(), 6u);
  EXPECT_EQ(rank.capacity, 6);
  const std::vector<engine::Vec3> before = Places(rank);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(before[i].z, before[0].z) << "point " << i << " is in the first row";
  // The next row lies one size.z, here 2, further towards -z.
  EXPECT_FLOAT_EQ(before[4].z, before[0].z - 2.f);
  EXPECT_FLOAT_EQ(before[5].z, before[4].z);
  EXPECT_FLOAT_EQ(before[1].x - before[0].x, 1.f);
  // With a spacing of 1 around x = 10, the row stands at 8.5, 9.5, 10.5 and 11.5.
  EXPECT_FLOAT_EQ(0.5f * (before[0].x + before[3].x), 10.f) << "a row is centred on the grid's centre";
  EXPECT_EQ(States(rank), std::vector<State>(6, State::empty));

  // The rank grows inside SetValue: no frame runs before the checks. Capacity 8 adds points 6 and
  // 7, which complete the second row beside 4 and 5.
  level.SetValue(2);
  ASSERT_EQ(rank.points.size(), 8u);
  EXPECT_EQ(rank.LeftSpace(), 8);
  const std::vector<engine::Vec3> after = Places(rank);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(after[i], before[i]) << "point " << i;
  EXPECT_FLOAT_EQ(after[6].z, before[4].z);
  EXPECT_FLOAT_EQ(after[7].x - after[6].x, 1.f);
}

TEST_F(SoldierRankTest, ReservedPointsFillInOrderAsTheTokensArriveAndEverySpawnIsHeard) {
  game::SoldierRank& rank = MakeRank(level);
  std::vector<std::string> heard;
  // The event is static and so shared by every rank. The connection is declared after the list it
  // writes to, so it ends before the list is destroyed.
  const engine::ScopedConnection listen =
      game::SoldierRank::SoldierSpawnEvent.Add([&](game::SoldierData& kind) { heard.push_back(kind.Name); });
  // A reservation takes space at once, before there is a soldier: two of the four points are gone
  // from LeftSpace while nobody stands on them.
  rank.ReservePoint();
  rank.ReservePoint();
  EXPECT_EQ(rank.LeftSpace(), 2);
  EXPECT_EQ(States(rank), (std::vector<State>{State::reserved, State::reserved, State::empty, State::empty}));

  rank.SpawnSoldier(swordsman, {0.f, 0.f, 8.f});
  Seconds(0.2f);
  rank.SpawnSoldier(spearman, {0.f, 0.f, 8.f});  // overlaps the first flight
  EXPECT_EQ(rank.SoldierCount(), 0) << "soldiers appear only when their tokens land";
  // The second token left 0.2 seconds after the first, so a full flight counted from the second
  // covers both.
  Seconds(kTokenSeconds);
  ASSERT_EQ(rank.SoldierCount(), 2);
  EXPECT_EQ(Kinds(rank), (std::vector<std::string>{"Swordsman", "Spearman"}));
  // The soldier at index i belongs on grid point i, so landing order and point order must agree.
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(glm::length(rank.readySoldiers[i]->position() - rank.grid.GetPos(i)), 1e-3f) << "soldier " << i;
  EXPECT_EQ(States(rank), (std::vector<State>{State::full, State::full, State::empty, State::empty}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Swordsman", "Spearman"}));
}

TEST_F(SoldierRankTest, OnlyTheFirstSoldierOfAKindEverSpawnedIsPresentedAlsoAcrossARestart) {
  // One recruit of a run, and whether it is expected to wave as the first of its kind.
  struct Spawned {
    const char* kind;
    bool waves;
  };
  // In the first run the second Swordsman no longer waves, but the first Spearman does. In the
  // second run, after a restart, both kinds are known and neither waves.
  const std::vector<std::vector<Spawned>> runs = {{{"Swordsman", true}, {"Swordsman", false}, {"Spearman", true}},
                                                  {{"Swordsman", false}, {"Spearman", false}}};
  for (std::size_t run = 0; run < runs.size(); ++run) {
    game::SoldierRank& rank = MakeRank(level);
    Frame();
    for (const Spawned& s : runs[run]) {
      SCOPED_TRACE(std::to_string(run) + " " + s.kind);
      game::SoldierData& kind = std::string(s.kind) == "Swordsman" ? swordsman : spearman;
      rank.ReservePoint();
      rank.SpawnSoldier(kind, {0.f, 0.f, 8.f});
      Seconds(kTokenSeconds);
      // back() on an empty list would be undefined, so the test stops here if no soldier landed.
      ASSERT_FALSE(rank.readySoldiers.empty());
      const game::SoldierBehaviour* behaviour = rank.readySoldiers.back()->behaviour();
      // A pending "Wave" call is the sign that this soldier is being presented.
      EXPECT_EQ(behaviour->IsInvoking("Wave"), s.waves);
      EXPECT_TRUE(prefs.GetBool(std::string("_shown") + s.kind));
    }
    // The soldiers are given away before the restart, because waiting ones would come back and
    // take points in the next run.
    rank.GiveSoldiers();
    Restart({&level});
  }
  // Swordsman was spawned three times over both runs, yet each kind is listed once, in the order
  // of first appearance.
  EXPECT_EQ(prefs.GetStringArray("Shownsoldiers"), (std::vector<std::string>{"Swordsman", "Spearman"}));
}

TEST_F(SoldierRankTest, TheWarTakesEverySoldierAndItsEndEmptiesThePoints) {
  // The set-up callback switches the rank on. The war hides the ground of an active rank only, as
  // the second rank below shows.
  game::SoldierRank& rank = MakeRank(level, {}, [](game::SoldierRank& r) { r.isActive = true; });
  for (int i = 0; i < 3; ++i) {
    rank.ReservePoint();
    rank.SpawnSoldier(swordsman, {0.f, 0.f, 8.f});
  }
  Seconds(kTokenSeconds + 0.1f);
  war.SetValue(true);
  EXPECT_FALSE(rank.graphic->activeSelf());
  // The soldiers leave the rank with this call, and the space is free at once. What the points
  // show is a separate state that changes only when the war ends.
  const auto given = rank.GiveSoldiers();
  EXPECT_EQ(given.size(), 3u);
  EXPECT_EQ(rank.SoldierCount(), 0);
  // Space is counted without regard to the look of the points: all four are free although the
  // first still shows full.
  EXPECT_EQ(rank.LeftSpace(), rank.capacity);
  EXPECT_EQ(States(rank)[0], State::full) << "the points keep their look while the war runs";
  war.SetValue(false);
  EXPECT_TRUE(rank.graphic->activeSelf());
  EXPECT_EQ(States(rank), std::vector<State>(4, State::empty));

  // A rank that is switched off leaves its ground as the scene shows it.
  game::SoldierRank& off = MakeRank(MakeLevel("RangedRank"), {.attack = SoldierAttackType::Ranged});
  // This rank never had isActive set, so a new war does not touch its graphic.
  war.SetValue(true);
  EXPECT_TRUE(off.graphic->activeSelf());
  // Only recruits of the rank's own attack type count. Swordsman and Spearman are melee, which
  // leaves the archer's stone as the single entry.
  EXPECT_EQ(off.ReqTypes.size(), 1u) << "the archer's stone recruits the ranged rank";
}

TEST_F(SoldierRankTest, WaitingSoldiersStandOnTheirPointsAgainAfterARestart) {
  game::SoldierRank& rank = MakeRank(level);
  for (game::SoldierData* kind : {&swordsman, &spearman}) {
    rank.ReservePoint();
    rank.SpawnSoldier(*kind, {0.f, 0.f, 8.f});
  }
  Seconds(kTokenSeconds + 0.1f);
  // Both soldiers have landed and neither was given away, so they are still waiting when the
  // restart comes.
  Restart({&level});
  int spawns = 0;
  // The listener is in place before the new rank exists, so a spawn told while the soldiers are
  // put back would be counted.
  const engine::ScopedConnection listen =
      game::SoldierRank::SoldierSpawnEvent.Add([&](game::SoldierData&) { ++spawns; });
  game::SoldierRank& again = MakeRank(level);
  Frame();
  EXPECT_EQ(Kinds(again), (std::vector<std::string>{"Swordsman", "Spearman"}));
  EXPECT_EQ(again.LeftSpace(), 2);
  EXPECT_EQ(States(again), (std::vector<State>{State::full, State::full, State::empty, State::empty}));
  EXPECT_EQ(spawns, 0) << "nothing new was recruited";

  // The next soldier goes to the next point; once the war took them all, nothing comes back.
  again.ReservePoint();
  again.SpawnSoldier(swordsman, {0.f, 0.f, 8.f});
  Seconds(kTokenSeconds + 0.1f);
  // Points 0 and 1 are held by the restored soldiers, so the newcomer must land on point 2.
  EXPECT_LT(glm::length(again.readySoldiers.back()->position() - again.grid.GetPos(2)), 1e-3f);
  // Giving the soldiers away also clears what a restart would bring back, so the last rank starts
  // with none.
  again.GiveSoldiers();
  Restart({&level});
  EXPECT_EQ(MakeRank(level).SoldierCount(), 0);
}

TEST_F(SoldierRankTest, AnItemBasedRankShowsOnceAToolForItsItemsIsOwnedAndSizesItsGround) {
  // A grid shape, followed by the places and sizes expected for it.
  struct Case {
    int column;
    int capacity;
    float side0;  // side sprite 0 along x
    engine::Vec2 ground;
    float groundZ;
  };
  // Each column and each row takes 1.8 of ground: 3 columns give 5.4, and 6 points in 4 columns
  // still need 2 rows, so 3.6. The ground's centre moves back by half a row spacing per extra row:
  // 1.5 / 2 = 0.75 for two rows, 0 for one.
  const Case cases[] = {
      {3, 6, 3.6f, {5.4f, 3.6f}, -0.75f}, {4, 6, 4.5f, {7.2f, 3.6f}, -0.75f}, {4, 4, 4.5f, {7.2f, 1.8f}, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    engine::Object& sides = CreateObject("Sides");
    auto& side0 = runtime.CreateObject("Side0", &sides).AddComponent<engine::SpriteRenderer>();
    auto& side1 = runtime.CreateObject("Side1", &sides).AddComponent<engine::SpriteRenderer>();
    auto& bg = CreateObject("Bg").AddComponent<engine::SpriteRenderer>();
    auto& rank = MakeRank<game::SoldierRank_ItemBased>(
        level, {.capacities = {c.capacity}, .column = c.column, .size = {1.f, 1.f, 1.5f}},
        [&](game::SoldierRank_ItemBased& r) {
          r.bg_spr = &bg;
          r.bgSide_spr = {&side0, &side1};
        });
    EXPECT_NEAR(side0.transform().localPosition().x, c.side0, 1e-4f);
    // The second side sprite stands 1.8 * 0.85 = 1.53 beyond the first, at 5.13 for three columns.
    EXPECT_NEAR(side1.transform().localPosition().x, c.side0 + 1.8f * 0.85f, 1e-4f);
    EXPECT_NEAR(bg.size.x, c.ground.x, 1e-4f);
    EXPECT_NEAR(bg.size.y, c.ground.y, 1e-4f);
    EXPECT_NEAR(bg.transform().localPosition().z, c.groundZ, 1e-4f);
    // The rank goes before the next case makes another one on the same level variable.
    runtime.Destroy(rank.object());
    Frame();
  }
}

TEST_F(SoldierRankTest, AnItemBasedRankShowsWithAToolForAnyOfItsItemsEachIconWithItsTool) {
  // Wood and stone ask for different tools, so owning one of them covers only part of the rank's
  // items.
  wood.requiredTool = game::DestrcutionType::Chop;
  stone.requiredTool = game::DestrcutionType::Mine;
  game::PlayerToolManager& tools = AddComponent<game::PlayerToolManager>(CreateObject("Tools"), [](auto& t) {
    t.rawdata.resize(2);
    t.rawdata[0].Type = game::DestrcutionType::Chop;
    t.rawdata[1].Type = game::DestrcutionType::Mine;
  });
  tools.tools.clear();  // a game without even the axe
  engine::Object& axeIcon = CreateObject("AxeIcon");
  engine::Object& pickIcon = CreateObject("PickIcon");
  auto& rank = MakeRank<game::SoldierRank_ItemBased>(level, {}, [&](game::SoldierRank_ItemBased& r) {
    r.iconDatas = {{game::DestrcutionType::Chop, &axeIcon}, {game::DestrcutionType::Mine, &pickIcon}};
  });
  Frame();
  EXPECT_FALSE(rank.isActive);
  EXPECT_FALSE(rank.graphic->activeSelf());
  EXPECT_FALSE(axeIcon.activeSelf());
  EXPECT_FALSE(pickIcon.activeSelf());

  // One matching tool is enough for the rank, while each icon waits for its own. The switch
  // happens within the call, as no frame runs before the checks.
  tools.CollectTool(game::DestrcutionType::Mine);
  EXPECT_TRUE(rank.isActive);
  EXPECT_TRUE(rank.graphic->activeSelf());
  EXPECT_FALSE(axeIcon.activeSelf());
  EXPECT_TRUE(pickIcon.activeSelf());
}

TEST_F(SoldierRankTest, ALevelBasedRankShowsFromItsPlayerLevelAndABackgroundPerPoint) {
  game::ScriptableInt& player = MakeLevel("PlayerLevel");
  player.SetValue(1);
  std::vector<engine::Object*> backgrounds;
  // Eight backgrounds are more than either capacity, 4 or 6, so some must stay hidden at both
  // levels.
  for (int i = 0; i < 8; ++i) backgrounds.push_back(&CreateObject("Bg" + std::to_string(i)));
  auto& rank = MakeRank<game::SoldierRank_LvlBased>(level, {.capacities = {4, 6}}, [&](game::SoldierRank_LvlBased& r) {
    r.playerLvl = &player;
    r.minLvl = 2;
    for (engine::Object* b : backgrounds) r.backgrounds.emplace_back(b);
  });
  Frame();
  EXPECT_FALSE(rank.isActive);
  const auto shown = [&] {
    int n = 0;
    for (const engine::Object* b : backgrounds) n += b->activeSelf() ? 1 : 0;
    return n;
  };
  // The backgrounds follow the capacity even while the rank itself is still inactive.
  EXPECT_EQ(shown(), 4);
  player.SetValue(2);
  EXPECT_TRUE(rank.isActive);
  player.SetValue(0);
  EXPECT_TRUE(rank.isActive) << "once on, a rank stays on";
  // The number of backgrounds depends on the rank's own level, not on the player's: level 1 means
  // capacity 6.
  level.SetValue(1);
  EXPECT_EQ(shown(), 6);
}
}  // namespace
