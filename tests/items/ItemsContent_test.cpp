// The first world's item content: the item types, the carrier and the purse, and the pickup and
// flight templates, wired so that a thrown log lands in the carrier and a coin in the purse.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/Content.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/items/PickupItem_Currency.h"
#include "support/ContentParts.h"
#include "support/ItemsFixture.h"

namespace {

namespace fs = std::filesystem;
using game::DestrcutionType;

// Loads a private copy of the item content and checks what came out of it. The first test reads
// item types and inventories from the asset registry by id; the second throws pickups from the
// loaded templates at a carrier and looks at both inventories afterwards. The copy is made before
// loading and deleted with the fixture.
class ItemsContentTest : public testsupport::ItemsFixture {
 protected:
  ItemsContentTest() {
    // The members below are initialised before this body runs, so dir already holds its path. The
    // copy must be complete before Load reads it.
    testsupport::CopyContentParts(dir, {"items", "templates/items", "audio", "Materials"});
    content = engine::Content::Load(dir, runtime, assets);
  }
  ~ItemsContentTest() override { fs::remove_all(dir); }

  // Gives null both when no template has the name and when it has no T component, so a failed
  // check can mean either.
  template <class T>
  T* Template(const std::string& name) {
    engine::Object* o = content->FindTemplate(name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // The process id keeps test processes that run at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("hl_items_content_" + std::to_string(::getpid()));
  std::unique_ptr<engine::Content> content;
};

TEST_F(ItemsContentTest, TheFirstWorldsItemsHaveTheirToolsSpaceIconsAndFlights) {
  struct Expected {
    const char* name;
    DestrcutionType tool;
    bool takesSpace;
  };
  const Expected items[] = {{"Wood", DestrcutionType::Chop, true},     {"Stone", DestrcutionType::Mine, true},
                            {"Wheat", DestrcutionType::Harvest, true}, {"Bamboo", DestrcutionType::Slice, true},
                            {"Sheep", DestrcutionType::Chop, true},    {"Coin", DestrcutionType::Chop, false},
                            {"Gem", DestrcutionType::Chop, false}};
  for (const Expected& e : items) {
    SCOPED_TRACE(e.name);
    auto* type = assets.Find<game::ItemType>(std::string("items/") + e.name);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Name, e.name);
    EXPECT_EQ(type->requiredTool, e.tool);
    EXPECT_EQ(type->TakeSpace, e.takesSpace);
    EXPECT_TRUE(engine::SpriteLibrary::Has(type->Icon)) << type->Icon;
    // An ASSERT, because the next checks read through Drop.
    ASSERT_TRUE(type->Drop);
    EXPECT_GT(type->Drop->DropCurve.length(), 0.f);
    EXPECT_FLOAT_EQ(type->Drop->DropCurve.Evaluate(type->Drop->DropCurve.length()), 1.f) << "ends on its target";
  }
  auto* carried = assets.Find<game::Inventory>("items/PlayerInventory");
  auto* purse = assets.Find<game::Inventory>("items/CoinPurse");
  ASSERT_TRUE(carried && purse);
  EXPECT_EQ(carried->maxCapacity, 10);
  EXPECT_EQ(purse->maxCapacity, game::Inventory::kUnlimited);
  // A saved key is the prefix followed by the type's name, so equal prefixes would make both
  // inventories share keys.
  EXPECT_NE(carried->save_prefix, purse->save_prefix);
}

TEST_F(ItemsContentTest, AThrownLogLandsInTheCarrierAndAThrownCoinInThePurse) {
  auto* carried = assets.Find<game::Inventory>("items/PlayerInventory");
  auto* purse = assets.Find<game::Inventory>("items/CoinPurse");
  carried->Load();
  purse->Load();
  MakeCarrier(*carried, {0, 0, 0});
  for (const char* name : {"WoodPickup", "StonePickup", "WheatPickup", "BambooPickup"})
    ASSERT_NE(Template<game::PickupItem_Item>(name), nullptr) << name;
  for (const char* name : {"CoinPickup", "GemPickup"}) {
    auto* pickup = Template<game::PickupItem_Currency>(name);
    ASSERT_NE(pickup, nullptr) << name;
    EXPECT_EQ(pickup->targetInventory.get(), purse) << name;
  }

  // Both land 0.3 from the carrier at the origin, one on each side. The wait has to cover the
  // throw, the settling and the collecting.
  Template<game::PickupItem_Item>("WoodPickup")->Create({2, 1, 0}, {0.3f, 0, 0}, 1);
  Template<game::PickupItem_Currency>("CoinPickup")->Create({-2, 1, 0}, {-0.3f, 0, 0}, 6);
  Seconds(1.5f);
  EXPECT_EQ(carried->GetAmount(*assets.Find<game::ItemType>("items/Wood")), 1);
  EXPECT_EQ(purse->GetAmount(*assets.Find<game::ItemType>("items/Coin")), 6);
  // The 6 coins went to the purse alone, so only the log counts here.
  EXPECT_EQ(carried->currentCount, 1);
}

}  // namespace
