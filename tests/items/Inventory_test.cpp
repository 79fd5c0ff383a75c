// Inventories: the add clamp against the free space, uses, capacity changes, and the load rules
// by which saved counts and default values come back after a restart.

#include "game/items/Inventory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "game/framework/LevelLoad.h"
#include "game/framework/LoadManager.h"
#include "support/ItemsFixture.h"

namespace {

using game::Inventory;
using game::ItemType;

// Everything an inventory told its listeners.
struct Heard {
  // Type name and count of each update in the order received; the count is the type's new total,
  // not the amount added.
  std::vector<std::pair<std::string, int>> updates;
  // Counts MaxCapacityEvent, which SetCapacity raises as well as a refused add, so it is not
  // purely a number of refusals.
  int fullRefusals = 0;
};

// Both handlers hold heard by reference, so it has to live until the inventory's last change.
// Changes made before this call are not recorded.
void Listen(Inventory& inventory, Heard& heard) {
  (void)inventory.InventoryUpdateEvent.Add([&heard](ItemType& t, int n) { heard.updates.emplace_back(t.Name, n); });
  (void)inventory.MaxCapacityEvent.Add([&heard] { ++heard.fullRefusals; });
}

// Wood takes up capacity and coin does not, so each rule can be tried on both kinds of type.
class InventoryTest : public testsupport::ItemsFixture {
 protected:
  ItemType& wood = MakeType("Wood");
  ItemType& coin = MakeType("Coin", /*takeSpace=*/false);
};

// One row of the add table: the inventory first gets woodHeld, then add units of wood or coin are
// offered. The expected currentCount covers only units that take space.
struct AddCase {
  const char* what;
  int capacity;
  int woodHeld;
  bool addCoins;  // add coins (no space taken) instead of wood
  int add;
  // What TryAdd returns: true even if only part was stored, as with 5 into 3 places, or nothing,
  // as with -3.
  bool accepted;
  int stored;        // the added type's count afterwards
  int currentCount;  // afterwards
};

// The stored amount is the offer cut to the free space and never below 0. At 7 of 10, an offer of
// 5 becomes 3 for coins too, yet the coins leave currentCount at 7.
TEST_F(InventoryTest, AddsClampToTheFreeSpaceForEveryTypeAndAFullInventoryRefuses) {
  const AddCase cases[] = {
      {"5 into 3 free places stores 3", 10, 7, false, 5, true, 10, 10},
      {"a fitting add stores it all", 10, 2, false, 5, true, 7, 7},
      {"a full inventory refuses", 10, 10, false, 1, false, 10, 10},
      {"coins take no space but are clamped", 10, 7, true, 5, true, 3, 7},
      {"coins are refused when full", 10, 10, true, 5, false, 0, 10},
      {"an unlimited purse takes everything", Inventory::kUnlimited, 0, true, 1000000, true, 1000000, 0},
      {"a negative add adds nothing", 10, 4, false, -3, true, 4, 4},
  };
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.what);
    Inventory& inventory = MakeInventory(std::string("inv/") + c.what, c.capacity);
    if (c.woodHeld > 0) inventory.TryAdd(wood, c.woodHeld);
    Heard heard;
    // Attached after the setup add, so only the add under test is heard.
    Listen(inventory, heard);
    ItemType& type = c.addCoins ? coin : wood;

    EXPECT_EQ(inventory.TryAdd(type, c.add), c.accepted);
    EXPECT_EQ(inventory.GetAmount(type), c.stored);
    EXPECT_EQ(inventory.currentCount, c.currentCount);
    if (c.accepted) {
      // Exactly one update per accepted add, even for the negative one, which announces the
      // unchanged 4.
      EXPECT_EQ(heard.updates, (std::vector<std::pair<std::string, int>>{{type.Name, c.stored}}));
      EXPECT_EQ(heard.fullRefusals, 0);
    } else {
      EXPECT_TRUE(heard.updates.empty());
      EXPECT_EQ(heard.fullRefusals, 1);
      if (c.addCoins) {
        EXPECT_FALSE(inventory.Items.Contains(coin)) << "a refused add makes no entry";
      }
    }
  }
}

// A use is all or nothing: asking for 5 of 4 takes none, whereas an add is cut to fit. Refused
// uses send no update.
TEST_F(InventoryTest, AUseTakesExactlyWhatIsHeldOrNothingAndAnEmptiedEntryStays) {
  Inventory& inventory = MakeInventory("inv/use", 10, "Carry_");
  inventory.TryAdd(wood, 4);
  Heard heard;
  Listen(inventory, heard);

  EXPECT_FALSE(inventory.Use(wood, 5));
  EXPECT_FALSE(inventory.Use(coin, 1)) << "a type without an entry";
  // Taking -2 would raise the count to 6 if it were simply subtracted.
  EXPECT_FALSE(inventory.Use(wood, -2));
  EXPECT_EQ(inventory.GetAmount(wood), 4);
  EXPECT_TRUE(heard.updates.empty());

  EXPECT_TRUE(inventory.Use(wood, 4));
  EXPECT_EQ(inventory.currentCount, 0);
  EXPECT_TRUE(inventory.Has(wood, 0));
  EXPECT_FALSE(inventory.Has(wood, 1));
  EXPECT_EQ(heard.updates, (std::vector<std::pair<std::string, int>>{{"Wood", 0}}));
  inventory.Save();
  EXPECT_TRUE(prefs.HasKey("Carry_Wood"));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.GetInt("Carry_Wood", -1), 0);
}

// Free space is the capacity minus currentCount and may go negative: 5 - 8 = -3. Using 3 brings it
// to 0, which still refuses, and one more use brings it to 1, which accepts.
TEST_F(InventoryTest, LoweringTheCapacityKeepsEverythingAndRefusesAddsUntilEnoughIsUsed) {
  Inventory& inventory = MakeInventory("inv/capacity", 10);
  inventory.TryAdd(wood, 8);
  Heard heard;
  Listen(inventory, heard);

  inventory.SetCapacity(5);
  EXPECT_EQ(heard.fullRefusals, 1) << "setting the capacity always notifies";
  EXPECT_EQ(inventory.GetAmount(wood), 8);
  EXPECT_EQ(inventory.FreeSpace(), -3);
  EXPECT_FALSE(inventory.TryAdd(coin, 1));
  inventory.Use(wood, 3);
  EXPECT_FALSE(inventory.TryAdd(wood, 1)) << "no free space yet at 5 of 5";
  inventory.Use(wood, 1);
  // With 4 of 5 held, the offer of 3 is cut to 1 and still counts as accepted.
  EXPECT_TRUE(inventory.TryAdd(wood, 3));
  EXPECT_EQ(inventory.GetAmount(wood), 5);
}

// What is in the store and on the asset before Load, and what Load makes of it.
struct LoadCase {
  const char* what;
  bool takesSpace;
  // Empty means the key is absent from the store, which differs from a saved 0 for types that take
  // no space.
  std::optional<int> saved;
  std::optional<int> defaultValue;
  std::optional<int> loaded;  // empty: no entry
  int currentCount;
};

// Saved counts come first, then defaults for types still without an entry. A saved 0 makes no
// entry for a type that takes space, so its default 3 applies; for one that takes none it does, so
// the default 5 is ignored.
TEST_F(InventoryTest, LoadTakesUsableSavedCountsThenFillsInDefaultValues) {
  const LoadCase cases[] = {
      {"a saved count comes back", true, 4, std::nullopt, 4, 4},
      {"a saved count wins over the default", true, 4, 9, 4, 4},
      {"a space-taking type saved as 0 gets its default again", true, 0, 3, 3, 3},
      {"a space-taking type saved as 0 without a default has no entry", true, 0, std::nullopt, std::nullopt, 0},
      {"a type taking no space keeps a saved 0", false, 0, 5, 0, 0},
      {"a type taking no space keeps a negative count", false, -2, std::nullopt, -2, 0},
      {"nothing saved and no default: no entry", true, std::nullopt, std::nullopt, std::nullopt, 0},
      {"nothing saved: the default", false, std::nullopt, 7, 7, 0},
  };
  int n = 0;
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case gets prefix Case0_ and type Kind1, since n rises in between. Names differ per
    // case because types and saved keys pile up in the shared fixture.
    const std::string prefix = "Case" + std::to_string(n++) + "_";
    ItemType& type = MakeType("Kind" + std::to_string(n), c.takesSpace);
    if (c.saved) prefs.SetInt(prefix + type.Name, *c.saved);
    auto& inventory = CreateAsset<Inventory>("inv/load" + std::to_string(n));
    inventory.save_prefix = prefix;
    if (c.defaultValue) inventory.defaultValues.push_back({&type, *c.defaultValue});

    inventory.Load();
    EXPECT_EQ(inventory.Items.Contains(type), c.loaded.has_value());
    if (c.loaded) {
      EXPECT_EQ(inventory.GetAmount(type), *c.loaded);
    }
    EXPECT_EQ(inventory.currentCount, c.currentCount);
  }
}

// A save file edited (or written by a build with a larger carrier) to hold more than fits.
TEST_F(InventoryTest, SavedCountsAboveTheCapacityAreCutToWhatFitsAndCoinsAreKept) {
  ItemType& stone = MakeType("Stone");
  prefs.SetInt("Over_Wood", 8);
  // The largest int: adding the 8 wood to it overflows, so the cut cannot rest on a plain sum of
  // the saved counts.
  prefs.SetInt("Over_Stone", 2147483647);
  prefs.SetInt("Over_Coin", 5000);
  Inventory& inventory = MakeInventory("inv/over", 10);
  inventory.save_prefix = "Over_";

  inventory.Load();

  // Only the sum is checked, which leaves open which of the two types is cut.
  EXPECT_EQ(inventory.GetAmount(wood) + inventory.GetAmount(stone), 10);
  EXPECT_EQ(inventory.currentCount, 10);
  EXPECT_EQ(inventory.FreeSpace(), 0);
  EXPECT_EQ(inventory.GetAmount(coin), 5000) << "units that take no space are not the capacity's";
}

// A run that gathers and then saves through the loader's broadcast, and a second run (a new
// registry of the same assets over the same store) that loads what the first one wrote.
TEST_F(InventoryTest, CountsSurviveARestartThroughTheSaveBroadcastInTheirOrder) {
  ItemType& stone = MakeType("Stone");
  auto& carried = CreateAsset<Inventory>("items/PlayerInventory");
  carried.save_prefix = "Carry_";
  carried.maxCapacity = 20;
  AddComponent<game::LoadManager>(CreateObject("LoadManager"),
                                  [&](game::LoadManager& m) { m.targetInventories = {&carried}; });
  carried.TryAdd(wood, 3);
  carried.TryAdd(coin, 12);
  carried.TryAdd(stone, 2);
  carried.Use(wood, 3);
  // The test never calls Save on the inventory; it is reached through the loader that lists it.
  game::LevelLoad::CallSave();

  engine::AssetRegistry nextRun;
  // The second run's assets live in their own registry, while the saved counts stay in the same
  // store.
  engine::AssetRegistry::SetCurrent(&nextRun);
  auto make = [&](const char* name, bool space) -> ItemType& {
    auto& t = nextRun.Create<ItemType>(std::string("items/") + name);
    t.Name = name;
    t.TakeSpace = space;
    return t;
  };
  ItemType& coin2 = make("Coin", false);
  ItemType& stone2 = make("Stone", true);
  // Registered so that wood could be loaded; without the type, its absence from the result would
  // prove nothing.
  make("Wood", true);
  auto& reloaded = nextRun.Create<Inventory>("items/PlayerInventory");
  reloaded.save_prefix = "Carry_";
  // Adding the loader is what loads the counts: there is no call to Load and no frame is stepped,
  // so the types and the prefix have to be in place before it.
  AddComponent<game::LoadManager>(CreateObject("LoadManager 2"),
                                  [&](game::LoadManager& m) { m.targetInventories = {&reloaded}; });
  // The local registry ends with this test, so the fixture's own one is made current again.
  engine::AssetRegistry::SetCurrent(&assets);

  std::vector<std::pair<std::string, int>> items;
  for (const auto& e : reloaded.Items) items.emplace_back(e.type->Name, e.count);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"Coin", 12}, {"Stone", 2}}))
      << "registry order; the emptied wood saved as 0 counts as unsaved";
  EXPECT_EQ(reloaded.GetAmount(coin2), 12);
  EXPECT_EQ(reloaded.currentCount, 2);
  EXPECT_EQ(reloaded.GetAmount(stone2), 2);
}

}  // namespace
