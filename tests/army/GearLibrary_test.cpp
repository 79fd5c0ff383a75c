// The gear library and what soldiers wear: pieces go from collected to forged and are saved as 1
// and 2; a soldier's gear manager shows exactly the forged pieces and sums their bonuses, so that
// taking the gear again after every forge never counts a piece twice.

#include "game/army/GearLibrary.h"

#include <gtest/gtest.h>

#include "support/GearFixture.h"

namespace {

// One piece gives only health (10) and the other only damage (5), so a wrong sum shows which piece
// was missed or counted twice.
class GearLibraryTest : public testsupport::GearFixture {
 protected:
  game::SoldierData& swordsman = MakeKind("Swordsman");
  game::SoldierGear& star1 = MakeGear(swordsman, game::GearType::Star1, {{&wood, 6}}, 10, 0);
  game::SoldierGear& star2 = MakeGear(swordsman, game::GearType::Star2, {{&wood, 8}}, 0, 5);
};

TEST_F(GearLibraryTest, PiecesAreSavedAsCollectedOrForgedAndLoadedBackInThatState) {
  int collected = 0;
  int forged = 0;
  const engine::ScopedConnection collecting = library.GearCollectEvent.Add([&](game::SoldierGear&) { ++collected; });
  const engine::ScopedConnection forging = library.GearForgeEvent.Add([&](game::SoldierGear&) { ++forged; });
  library.CollectGear(star1);
  library.CollectGear(star2);
  // Forging moves star1 out of the collected state, so it is saved as 2 while star2 stays at 1. It
  // raises only the forge event; the collect count stays at 2.
  library.ForgeGear(star1);
  EXPECT_EQ(collected, 2);
  EXPECT_EQ(forged, 1);
  library.Save();
  EXPECT_EQ(prefs.GetInt("GearLib_Swordsman_Star1"), 2);
  EXPECT_EQ(prefs.GetInt("GearLib_Swordsman_Star2"), 1);
  // A piece that was never collected gets no key at all, not a stored 0.
  EXPECT_FALSE(prefs.HasKey("GearLib_Swordsman_Star3"));

  library.Load();
  EXPECT_TRUE(library.IsGearForged(star1));
  ASSERT_EQ(library.CollectedGear().size(), 1u);
  EXPECT_EQ(library.CollectedGear()[0].get(), &star2);
  library.CollectGear(MakeGear(swordsman, game::GearType::Star3, {{&stone, 2}}));
  EXPECT_EQ(collected, 2) << "loading drops the handlers of the scene before";
}

TEST_F(GearLibraryTest, AGearManagerShowsExactlyTheForgedPiecesAndSumsTheirBonuses) {
  engine::Object& soldier = CreateObject("Soldier");
  game::SoldierGearManager& manager = AddGearManager(soldier, {&star1, &star2});
  // Reads the objects anew at each call, so the same lambda serves before and after the forging.
  const auto shown = [&] {
    std::vector<bool> out;
    for (const auto& entry : manager.datas) out.push_back(entry.Gear_obj[0]->activeSelf());
    return out;
  };
  EXPECT_EQ(manager.Initiate(), (game::GearBonus{0, 0}));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
  // ForgeGear does not need the piece to be collected first.
  library.ForgeGear(star1);
  library.ForgeGear(star2);
  // The second call works the sum out afresh: 10 health from star1 and 5 damage from star2.
  EXPECT_EQ(manager.Initiate(), (game::GearBonus{10, 5}));
  EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
  EXPECT_EQ(manager.GetGearData(star2)->Gear.get(), &star2);
  game::SoldierGear& other = MakeGear(MakeKind("Archer"), game::GearType::Star1, {{&stone, 2}});
  EXPECT_EQ(manager.GetGearData(other)->Gear.get(), &star1) << "a piece it cannot wear: the first entry";
}

TEST_F(GearLibraryTest, SoldiersTakeEachForgedPieceOnceHoweverOftenTheirGearIsTakenAgain) {
  // The template starts at 100 health and 10 damage, so both pieces together must give 110 and 15.
  game::Soldier& original = WearingTemplate("Swordsman", {&star1, &star2});
  game::Soldier& waiting = Spawn(original, {0, 0, 0});
  library.ForgeGear(star1);
  waiting.UpdateGear();
  library.ForgeGear(star2);
  waiting.UpdateGear();
  // This repeat is the point of the test. If each call added to the last result, star1 would count
  // three times and star2 twice, giving 130 health and 20 damage.
  waiting.UpdateGear();
  EXPECT_EQ(waiting.MaxHealth(), 110);
  EXPECT_EQ(waiting.Damage(), 15);
  // An unhurt soldier's current health rises together with its maximum.
  EXPECT_EQ(waiting.currentHealth, 110);
  // UpdateGear is not called on this one: a soldier spawned after the forging has the bonuses from
  // the start.
  game::Soldier& fresh = Spawn(original, {2, 0, 0});
  EXPECT_EQ(fresh.MaxHealth(), 110) << "every soldier of the kind, new ones too";
}

}  // namespace
