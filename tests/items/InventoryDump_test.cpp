// The state dump's inventories: every inventory asset by id, with its capacity and counts by name.

#include "game/items/InventoryDump.h"

#include <gtest/gtest.h>

#include "support/ItemsFixture.h"

namespace {

// Fills one inventory and empties it again, fills a second, only creates a third, then compares
// the complete dump with literal JSON, so a missing, extra or misnamed entry fails.
class InventoryDumpTest : public testsupport::ItemsFixture {};

TEST_F(InventoryDumpTest, EveryInventoryIsListedByIdWithItsCapacityAndItsCountsByName) {
  game::ItemType& wood = MakeType("Wood");
  game::ItemType& coin = MakeType("Coin", false);
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 10);
  game::Inventory& purse = MakeInventory("items/CoinPurse");
  carried.TryAdd(wood, 4);
  // Using all 4 leaves the entry at 0, so the dump has to print Wood as 0 instead of dropping it.
  carried.Use(wood, 4);
  purse.TryAdd(coin, 25);
  CreateAsset<game::Inventory>("items/NeverLoaded");

  EXPECT_EQ(game::DumpInventories(), nlohmann::json::parse(R"({
    "items/PlayerInventory": {"capacity": 10, "items": {"Wood": 0}},
    "items/CoinPurse": {"capacity": 2147483647, "items": {"Coin": 25}},
    "items/NeverLoaded": {"capacity": 2147483647, "items": {}}
  })"));
}

}  // namespace
