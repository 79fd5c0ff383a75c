// Enemy territories: the first of a chain becomes active on its first frame and spawns its squads
// while the next stays locked and hidden; the squads beaten are saved and a restart resumes from
// them; 1.6 s after the last squad falls the territory is defeated, opens its rows 0.25 s apart
// (the navigation mesh taking them in), activates the next one and raises the player level.

#include "game/war/EnemyTerritory.h"

#include <gtest/gtest.h>

#include "engine/nav/NavigationService.h"
#include "engine/ui/Image.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/ScriptableInt.h"
#include "game/war/TerritoryProgress.h"
#include "support/WarFixture.h"

namespace {

using engine::Vec3;
using game::TerritoryState;

// Builds two chained territories, beats their squads with oversized damage and reads the states,
// tiles, navigation mesh, saved keys and player level that follow. Build hangs squads, tiles and
// territories under one world object, so that Restart can save, destroy that object and build
// again; the prefs, the level asset and the mesh service carry over. A territory takes up its
// state on its first frame, so a case stores earlier progress before that and runs Frame before it
// looks.
class EnemyTerritoryTest : public testsupport::WarFixture {
 protected:
  EnemyTerritoryTest() {
    level.saveKey = "PlayerLevel";
    level.Load();
    engine::Runtime::Batch batch(runtime);
    engine::Object& home = CreateObject("Home");
    home.AddComponent<engine::NavWalkable>().size = {10.f, 0.f, 10.f};
  }
  // currentTerritory is shared by the whole class, so it is cleared here; the next case could
  // otherwise begin with what this one left in it.
  ~EnemyTerritoryTest() override { game::EnemyTerritory::currentTerritory.Reset(); }

  // The world's two territories as a restart builds them afresh: the camp (squadsA squads of
  // `perSquad`, one row of two tiles beyond its squads' tiles) and the fort after it (two squads).
  void Build(int squadsA = 2, int perSquad = 2) {
    world = &CreateObject("World");
    std::vector<game::EnemySquad*> camp;
    for (int i = 0; i < squadsA; ++i)
      camp.push_back(&MakeEnemySquad("Camp" + std::to_string(i), {0.f, 0.f, 8.f + 6.f * i}, goblins, perSquad, world));
    std::vector<game::EnemySquad*> fort;
    for (int i = 0; i < 2; ++i)
      fort.push_back(&MakeEnemySquad("Fort" + std::to_string(i), {30.f, 0.f, 8.f + 6.f * i}, goblins, 2, world));
    // The open row sits one step past the last squad: two squads stand at z = 8 and 14, so it gets
    // 8 + 6 * 2 = 20, and its second tile at x = 6 is the {6, 0, 20} that later cases try to
    // reach.
    const float beyond = 8.f + 6.f * static_cast<float>(squadsA);
    game::TileList row{{&MakeTile("Open0", {0.f, 0.f, beyond}, world), &MakeTile("Open1", {6.f, 0.f, beyond}, world)}};
    // The camp comes first because the fort needs its pointer; a null link makes the camp the head
    // of the chain, free to start without another falling.
    campTerritory = &MakeTerritory("Camp", camp, {row}, nullptr);
    fortTerritory = &MakeTerritory("Fort", fort, {}, campTerritory);
  }
  game::EnemyTerritory& MakeTerritory(std::string key, const std::vector<game::EnemySquad*>& squads,
                                      std::vector<game::TileList> rows, game::EnemyTerritory* connected) {
    return AddComponent<game::EnemyTerritory>(runtime.CreateObject(key, world), [&](game::EnemyTerritory& t) {
      // The key also names the saved entry: "Camp" keeps its progress under "Camp_CSquad".
      t.key = key;
      t.playerLvl = &level;
      for (game::EnemySquad* s : squads) t.squads.emplace_back(s);
      t.UnlockTiles = std::move(rows);
      t.connectedTerritory = connected;
    });
  }
  // A new run builds its mesh from the ground that its first frame shows; here the home ground
  // outlives the restart, so the mesh is built anew by hand.
  void Restart() {
    // Saving has to come before the world goes, since the territory writes its own progress in
    // answer to this call.
    game::LevelLoad::CallSave();
    DestroyNow(*world);
    Build();
    Frame();
    nav.RebuildNavMesh();
  }
  void Beat(game::EnemySquad& squad) {
    // A copy, because a squad drops its fallen soldiers from the list at once and a loop over the
    // live one would break.
    const auto members = squad.soldiers;
    for (const auto& s : members) s->TakeDamage(100000, game::DamageType::Normal);
  }
  // A progress panel with a fill bar and four checkpoints.
  game::TerritoryProgress& MakePanel() {
    engine::Object& o = CreateObject("Progress");
    engine::Image& fill = o.scene().CreateObject("Fill", &o).AddComponent<engine::Image>();
    std::vector<engine::Image*> checks;
    for (int i = 0; i < 4; ++i) checks.push_back(&o.scene().CreateObject("Check", &o).AddComponent<engine::Image>());
    return AddComponent<game::TerritoryProgress>(o, [&](game::TerritoryProgress& p) {
      p.fillBar = &fill;
      for (engine::Image* c : checks) p.checkPoints.emplace_back(c);
    });
  }
  bool Reachable(Vec3 goal) { return nav.CalculatePath(Vec3(0.f), goal).status == engine::NavPathStatus::Complete; }

  // These members are initialised in this order and before the constructor body: the goblin
  // template must precede the enemy kind made from it, and the mesh service exists before the home
  // ground is added.
  game::Soldier& goblin = MakeSoldierTemplate({.name = "Goblin", .health = 50});
  game::SoliderData_Enemy& goblins = EnemyKind(goblin);
  game::ScriptableInt& level = CreateAsset<game::ScriptableInt>("framework/PlayerLevel");
  engine::NavigationService nav{runtime};
  engine::Object* world = nullptr;
  game::EnemyTerritory* campTerritory = nullptr;
  game::EnemyTerritory* fortTerritory = nullptr;
};

TEST_F(EnemyTerritoryTest, OnAFirstStartTheFirstTerritoryIsActiveWithItsSquadsOutAndTheNextLockedAndHidden) {
  Build();
  Frame();
  EXPECT_EQ(game::EnemyTerritory::currentTerritory.get(), campTerritory);
  EXPECT_EQ(campTerritory->state, TerritoryState::InWar);
  EXPECT_EQ(campTerritory->getSquad(), campTerritory->squads[0].get());
  for (const auto& s : campTerritory->squads) {
    EXPECT_EQ(s->SoldierCount(), 2);
    EXPECT_TRUE(s->connectedTile->object().activeSelf());
    EXPECT_FALSE(s->connectedTile->content->activeSelf());
  }
  EXPECT_FALSE(campTerritory->UnlockTiles[0].list[0]->object().activeSelf());
  EXPECT_EQ(fortTerritory->state, TerritoryState::Locked);
  for (const auto& s : fortTerritory->squads) {
    EXPECT_EQ(s->SoldierCount(), 0);
    EXPECT_FALSE(s->connectedTile->object().activeSelf());
  }
  Seconds(kAppearSeconds);
  EXPECT_TRUE(Reachable({0.f, 0.f, 14.f})) << "the fight tiles join the mesh once they have appeared";
}

TEST_F(EnemyTerritoryTest, TheTerritoryStaysCurrentUntilOnePointSixSecondsAfterItsLastSquadFalls) {
  Build();
  Frame();
  Beat(*campTerritory->squads[0]);
  EXPECT_EQ(campTerritory->squadIndex, 1);
  EXPECT_EQ(campTerritory->getSquad(), campTerritory->squads[1].get());
  Beat(*campTerritory->squads[1]);
  EXPECT_TRUE(campTerritory->IsDefeated());
  EXPECT_EQ(campTerritory->getSquad(), nullptr);
  // 1.55 s is just short of the 1.6 s delay and the further 0.1 s makes 1.65, so the two sets of
  // checks bracket the moment of defeat.
  Seconds(1.55f);
  EXPECT_EQ(game::EnemyTerritory::currentTerritory.get(), campTerritory);
  EXPECT_EQ(campTerritory->state, TerritoryState::InWar);
  Seconds(0.1f);
  EXPECT_NE(game::EnemyTerritory::currentTerritory.get(), campTerritory);
  EXPECT_EQ(campTerritory->state, TerritoryState::Defeated);
}

TEST_F(EnemyTerritoryTest, ADefeatOpensTheRowsThenActivatesTheNextTerritoryThenRaisesTheLevel) {
  Build();
  Frame();
  const Vec3 opened{6.f, 0.f, 20.f};
  // Starts at -1 so that the 0 expected below proves both that the handler ran and that it ran
  // before the level rose to 1.
  int levelWhenNextActive = -1;
  const engine::ScopedConnection next = fortTerritory->InWarEvent.Add([&] { levelWhenNextActive = level.Value(); });
  for (const auto& s : campTerritory->squads) Beat(*s);
  // At 0.02 s past the delay the row has just opened, while the next territory still waits out the
  // 0.25 s interval; the second wait takes the clock to 1.87 s, past 1.6 + 0.25.
  Seconds(game::EnemyTerritory::kDefeatDelay + 0.02f);
  const auto& row = campTerritory->UnlockTiles[0].list;
  EXPECT_TRUE(row[0]->object().activeSelf());
  EXPECT_TRUE(row[1]->content->activeSelf());
  EXPECT_TRUE(row[0]->anim->IsPlaying("Appear"));
  EXPECT_FALSE(Reachable(opened)) << "the mesh waits for the tiles to come to rest";
  EXPECT_EQ(fortTerritory->state, TerritoryState::Locked);

  Seconds(game::EnemyTerritory::kRowInterval);
  EXPECT_TRUE(Reachable(opened));
  EXPECT_EQ(fortTerritory->state, TerritoryState::InWar);
  EXPECT_EQ(game::EnemyTerritory::currentTerritory.get(), fortTerritory);
  EXPECT_EQ(fortTerritory->squads[0]->SoldierCount(), 2);
  EXPECT_EQ(levelWhenNextActive, 0);
  EXPECT_EQ(level.Value(), 1);
  ASSERT_EQ(analytics->Events().size(), 1u);
  EXPECT_EQ(analytics->Events()[0].name, "LevelCleared:1");
  EXPECT_EQ(analytics->Events()[0].value, 0.0);
}

TEST_F(EnemyTerritoryTest, AFallenTerritoryOpensItsTilesOnceAndARestartShowsThemOpenWithoutReplaying) {
  Build();
  Frame();
  for (const auto& s : campTerritory->squads) Beat(*s);
  // Long enough for the delay, the row interval and the tiles' appear animation to finish, so that
  // a clip playing after the restart could only be a replay.
  Seconds(2.5f);
  ASSERT_EQ(level.Value(), 1);
  EXPECT_FALSE(campTerritory->UnlockTiles[0].list[0]->anim->isPlaying());

  int handlersRun = 0;
  Restart();
  EXPECT_EQ(campTerritory->state, TerritoryState::Defeated);
  EXPECT_EQ(fortTerritory->state, TerritoryState::InWar) << "its chain link has fallen";
  EXPECT_EQ(game::EnemyTerritory::currentTerritory.get(), fortTerritory);
  for (const auto& tile : campTerritory->UnlockTiles[0].list) {
    EXPECT_TRUE(tile->object().activeSelf());
    EXPECT_TRUE(tile->content->activeSelf());
    EXPECT_FALSE(tile->anim->isPlaying());
  }
  // Added after Restart has already run a frame and still called once: the events of beaten squads
  // are raised again a little later than that first frame, which leaves listeners time to attach.
  const engine::Connection counted = campTerritory->squads[0]->onSquadDefeat.AddListener([&] { ++handlersRun; });
  Seconds(0.1f);
  EXPECT_EQ(handlersRun, 1) << "what the squad guarded is freed again";
  EXPECT_EQ(campTerritory->squads[0]->SoldierCount(), 0);
  EXPECT_EQ(level.Value(), 1) << "the level is not raised twice";
  EXPECT_TRUE(Reachable({6.f, 0.f, 20.f}));
}

TEST_F(EnemyTerritoryTest, ARestartResumesAtTheSavedSquadWithTheEarlierOnesBeatenAndTheProgressShown) {
  game::TerritoryProgress& panel = MakePanel();
  // Two of three squads are stored as beaten, hence the 2/3 on the bar; the value has to be in
  // place before the territory's first frame.
  prefs.SetInt("Camp_CSquad", 2);
  Build(3);
  std::vector<int> handlersRun(3, 0);
  for (int i = 0; i < 3; ++i)
    (void)campTerritory->squads[i]->onSquadDefeat.AddListener([&handlersRun, i] { ++handlersRun[i]; });
  Frame();
  EXPECT_EQ(campTerritory->state, TerritoryState::InWar);
  EXPECT_EQ(game::EnemyTerritory::currentTerritory.get(), campTerritory);
  EXPECT_EQ(campTerritory->squads[0]->SoldierCount(), 0);
  EXPECT_EQ(campTerritory->squads[1]->SoldierCount(), 0);
  EXPECT_EQ(campTerritory->squads[2]->SoldierCount(), 2);
  EXPECT_NEAR(panel.fillBar->fillAmount, 2.f / 3.f, 1e-5f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panel.checkPoints[i]->sprite, panel.checkPointDeactive_icon) << i;
    EXPECT_TRUE(panel.checkPoints[i]->object().activeSelf());
  }
  EXPECT_FALSE(panel.checkPoints[3]->object().activeSelf()) << "three squads, three checkpoints";
  Seconds(0.1f);
  EXPECT_EQ(handlersRun, (std::vector<int>{1, 1, 0}));
}

TEST_F(EnemyTerritoryTest, TheBarReadsTheSquadsBeatenAndTheNextOnesLosses) {
  game::TerritoryProgress& panel = MakePanel();
  prefs.SetInt("Camp_CSquad", 1);
  Build(4, 8);
  Frame();
  EXPECT_FLOAT_EQ(panel.fillBar->fillAmount, 0.25f);
  EXPECT_EQ(panel.checkPoints[1]->sprite, panel.checkPointDeactive_icon);
  EXPECT_EQ(panel.checkPoints[2]->sprite, panel.checkPointActive_icon);
  // Hitting soldiers[0] twice fells two different goblins, as the list closes up after the first.
  // One squad of four beaten plus 2 of 8 soldiers in the next gives (1 + 2/8) / 4 = 5/16.
  for (int i = 0; i < 2; ++i) campTerritory->squads[1]->soldiers[0]->TakeDamage(1000, game::DamageType::Normal);
  EXPECT_FLOAT_EQ(panel.fillBar->fillAmount, 5.f / 16.f);
}

TEST_F(EnemyTerritoryTest, OnlyAnActiveTerritorySavesItsProgressAndADefeatedOneNeverWritesAgain) {
  struct Case {
    const char* name;
    int stored;  // -1: no key
    const char* key;
    int expected;  // -1: no key after the save
  };
  // The camp has two squads, so a stored 1 leaves it active and a stored 2 makes it defeated; with
  // nothing stored the fort behind it stays locked.
  for (const Case c : {Case{"locked", -1, "Fort_CSquad", -1}, Case{"active", 1, "Camp_CSquad", 1},
                       Case{"defeated", 2, "Camp_CSquad", -1}}) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    if (c.stored >= 0) prefs.SetInt("Camp_CSquad", c.stored);
    Build();
    Frame();
    // Wiping the keys once the state is set means that a key found after the save was written by
    // that save.
    prefs.DeleteAll();
    game::LevelLoad::CallSave();
    EXPECT_EQ(prefs.HasKey(c.key), c.expected >= 0);
    if (c.expected >= 0) {
      EXPECT_EQ(prefs.GetInt(c.key), c.expected);
    }
    DestroyNow(*world);
  }
}

TEST_F(EnemyTerritoryTest, AQuitBeforeTheDefeatHasRaisedTheLevelBringsTheLastSquadBack) {
  Build();
  Frame();
  for (const auto& s : campTerritory->squads) Beat(*s);
  // The save falls 1 s into the 1.6 s delay, with both squads beaten but the level still 0. Coming
  // back at squad 1 rather than as defeated leaves the defeat, and with it the level raise, still
  // to be earned.
  Seconds(1.f);
  Restart();
  EXPECT_EQ(campTerritory->state, TerritoryState::InWar);
  EXPECT_EQ(campTerritory->squadIndex, 1);
  EXPECT_EQ(campTerritory->squads[1]->SoldierCount(), 2);
  EXPECT_EQ(level.Value(), 0);
}

}  // namespace
