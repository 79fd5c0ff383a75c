// The forge: once open it targets the oldest collected piece, lights a star per grade and asks for
// the piece's resources; a forge presents the piece, deletes its saved delivery and, three seconds
// later, targets the next collected piece. A restart halfway through a delivery asks only for
// what is missing, and a saved target that is no longer collected leaves the forge idle.

#include "game/army/Forge.h"

#include <gtest/gtest.h>

#include "support/GearFixture.h"

namespace {

class ForgeTest : public testsupport::GearFixture {
 protected:
  int Missing(const ForgeParts& f, const game::ItemType& type) const { return f.collector->LeftAmount(type); }
  static std::vector<std::string> Stars(const ForgeParts& f) {
    std::vector<std::string> out;
    for (const engine::Image* star : f.stars) out.push_back(star->sprite);
    return out;
  }
  // Ends the world as a restart would, keeping the saved progress, and loads the library again.
  void Restart() {
    game::LevelLoad::CallSave();
    library.Save();  // as the world's load manager does on the broadcast
    for (engine::Object* o : std::vector<engine::Object*>(runtime.activeScene().rootObjects())) runtime.Destroy(*o);
    Frame();
    library.Load();
  }
  // Everything the target asks for has arrived.
  static void Deliver(const ForgeParts& f) { f.collector->Finished(); }

  game::SoldierData& swordsman = MakeKind("Swordsman");
  game::SoldierGear& star1 = MakeGear(swordsman, game::GearType::Star1, {{&wood, 6}}, 10, 0);
  game::SoldierGear& star2 = MakeGear(swordsman, game::GearType::Star2, {{&wood, 8}, {&stone, 4}}, 0, 5);
  game::SoldierGear& star3 = MakeGear(swordsman, game::GearType::Star3, {{&stone, 9}}, 20, 5);
};

TEST_F(ForgeTest, WithNothingCollectedTheForgeIsIdleAndAPieceCollectedThenBecomesItsTarget) {
  ForgeParts f = MakeForge();
  Frame();
  EXPECT_FALSE(f.collector->object().activeSelf());
  EXPECT_EQ(f.forge->currentGear.get(), nullptr);
  library.CollectGear(star2);
  EXPECT_EQ(f.forge->currentGear.get(), &star2);
  EXPECT_TRUE(f.collector->object().activeSelf());
  EXPECT_TRUE(f.popup->IsActive());
  EXPECT_EQ(Missing(f, wood), 8);
  EXPECT_EQ(Missing(f, stone), 4);
  EXPECT_EQ(f.icon->sprite, "sword");
}

TEST_F(ForgeTest, APieceLightsOneStarMoreThanItsGrade) {
  struct Case {
    game::SoldierGear* gear;
    std::vector<std::string> stars;
  };
  const Case cases[] = {{&star1, {"star", "star_empty", "star_empty"}}, {&star3, {"star", "star", "star"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gear->Key());
    library.Load();
    ForgeParts f = MakeForge();
    library.CollectGear(*c.gear);
    EXPECT_EQ(Stars(f), c.stars);
    runtime.Destroy(f.forge->object());
    Frame();
  }
}

TEST_F(ForgeTest, ARestartHalfwayThroughADeliveryAsksOnlyForWhatIsMissing) {
  ForgeParts f = MakeForge();
  library.CollectGear(star2);
  f.collector->requiredResources[wood] = 3;  // five of eight wood delivered, no stone yet
  Restart();
  EXPECT_EQ(prefs.GetString("ForgeTrg"), "Swordsman_Star2");
  EXPECT_EQ(prefs.GetInt("ForgeRscSwordsman_Star2Wood"), 3);
  EXPECT_EQ(prefs.GetInt("GearLib_Swordsman_Star2"), 1);

  ForgeParts again = MakeForge();
  EXPECT_EQ(again.forge->currentGear.get(), &star2);
  EXPECT_EQ(Missing(again, wood), 3);
  EXPECT_EQ(Missing(again, stone), 4);

  // Without the key of the first resource the whole requirement is asked for again.
  prefs.DeleteKey("ForgeRscSwordsman_Star2Wood");
  prefs.SetInt("ForgeRscSwordsman_Star2Stone", 1);
  runtime.Destroy(again.forge->object());
  Frame();
  ForgeParts third = MakeForge();
  EXPECT_EQ(Missing(third, wood), 8);
  EXPECT_EQ(Missing(third, stone), 4);
}

TEST_F(ForgeTest, ForgingDeletesTheSavedDeliveryAndTheNextSaveEmptiesTheTarget) {
  ForgeParts f = MakeForge();
  int upgrades = 0;
  const engine::ScopedConnection heard = f.forge->UpgradeEvent.Add([&] { ++upgrades; });
  library.CollectGear(star2);
  game::LevelLoad::CallSave();
  ASSERT_TRUE(prefs.HasKey("ForgeRscSwordsman_Star2Wood"));
  Deliver(f);
  EXPECT_TRUE(library.IsGearForged(star2));
  EXPECT_FALSE(prefs.HasKey("ForgeRscSwordsman_Star2Wood"));
  EXPECT_FALSE(prefs.HasKey("ForgeRscSwordsman_Star2Stone"));
  EXPECT_EQ(f.forge->currentGear.get(), nullptr);
  EXPECT_EQ(upgrades, 1);
  game::LevelLoad::CallSave();
  library.Save();
  EXPECT_EQ(prefs.GetString("ForgeTrg", "unset"), "");
  EXPECT_EQ(prefs.GetInt("GearLib_Swordsman_Star2"), 2);
}

TEST_F(ForgeTest, AfterAForgeTheOldestOfTheOtherCollectedPiecesBecomesTheTargetThreeSecondsLater) {
  ForgeParts f = MakeForge();
  library.CollectGear(star1);
  library.CollectGear(star3);
  library.CollectGear(star2);
  ASSERT_EQ(f.forge->currentGear.get(), &star1);
  Deliver(f);
  Seconds(2.9f);
  EXPECT_EQ(f.forge->currentGear.get(), nullptr);
  EXPECT_FALSE(f.collector->object().activeSelf());
  Seconds(0.2f);
  EXPECT_EQ(f.forge->currentGear.get(), &star3);
  ASSERT_EQ(library.CollectedGear().size(), 2u);
  EXPECT_EQ(library.CollectedGear()[1].get(), &star2) << "still waiting";
}

TEST_F(ForgeTest, ASavedTargetThatIsNoLongerCollectedLeavesTheForgeAsItIs) {
  prefs.SetString("ForgeTrg", "Swordsman_Star3");
  prefs.SetInt("GearLib_Swordsman_Star1", 1);
  library.Load();
  ForgeParts f = MakeForge();
  EXPECT_EQ(f.forge->currentGear.get(), nullptr);
  ASSERT_EQ(library.CollectedGear().size(), 1u);
  EXPECT_EQ(library.CollectedGear()[0].get(), &star1) << "waits, not chosen";
}

TEST_F(ForgeTest, PickingUpAScrollOfAPieceStoredAsForgedChangesNothing) {
  prefs.SetInt("GearLib_Swordsman_Star1", 2);
  ForgeParts f = MakeForge();
  library.CollectGear(star1);
  EXPECT_TRUE(library.CollectedGear().empty());
  EXPECT_EQ(f.forge->currentGear.get(), nullptr);
}

}  // namespace
