// A rank's upgrade station: it asks for the price of the next level in coins from the purse, grows
// the rank when paid, asks for the next price, hides at the top level (also after a restart), keeps
// a partial payment across a restart and, while the purse holds the price, lights its badge and
// opens the upgrade panel when asked.

#include "game/army/RankUpgrade.h"

#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/items/ResourceCollector.h"
#include "game/ui/PanelEvent.h"
#include "support/RankFixture.h"

namespace {

// Each test builds a station by hand and starts it with Initiate, as nothing is asked for before
// that call. The purse, the coin and the level belong to the fixture, so a station and its test
// share them.
class RankUpgradeTest : public testsupport::RankFixture {
 protected:
  // Plain pointers to the parts of one station; the scene objects own them.
  struct Station {
    game::RankUpgrade* upgrade;
    game::ResourceCollector* collector;
    engine::TextMesh* header;
    engine::Object* badge;
    engine::SpriteRenderer* fill;
  };
  // The batch covers the whole build, up to the return. Two prices mean three levels: 0 asks for
  // 10, 1 asks for 20, and 2 is the top with nothing left to buy.
  Station MakeStation(std::vector<int> prices = {10, 20}) {
    engine::Runtime::Batch batch(runtime);
    engine::Object& root = CreateObject("RankUpgrade");
    engine::Object& zone = runtime.CreateObject("Collector", &root);
    zone.AddComponent<engine::SphereCollider>().isTrigger = true;
    auto& collector = zone.AddComponent<game::ResourceCollector>();
    collector.customInventory = &purse;
    // The values follow the order of the fields in Station. The upgrade stays null here and is
    // filled in once its component exists.
    Station s{nullptr, &collector, &runtime.CreateObject("Header", &root).AddComponent<engine::TextMesh>(),
              &runtime.CreateObject("Badge", &root),
              &runtime.CreateObject("Fill", &root).AddComponent<engine::SpriteRenderer>()};
    auto& upgrade = root.AddComponent<game::RankUpgrade>();
    upgrade.collector = &collector;
    upgrade.coinKey = &coin;
    upgrade.ranklevel = &level;
    upgrade.upgradePrices = std::move(prices);
    upgrade.fill_renderer = s.fill;
    upgrade.header = s.header;
    upgrade.upgradeNotif = s.badge;
    s.upgrade = &upgrade;
    return s;
  }
  // Returns -1 when the fill was never set, so that a missing property cannot pass for an empty
  // bar.
  float Fill(const Station& s) const {
    const float* f = s.fill->properties.FindFloat(game::RankUpgrade::kFill);
    return f ? *f : -1.f;
  }

  game::ItemType& coin = MakeType("Coin", false);
  game::Inventory& purse = MakeInventory("items/CoinPurse");
  game::ScriptableInt& level = MakeLevel("MeleeRank");
};

TEST_F(RankUpgradeTest, EachPurchaseRaisesTheLevelAndAsksTheNextPriceUntilTheTopHidesTheStation) {
  // One capacity for each level from 0 to 2, one more than there are prices.
  game::SoldierRank& rank = MakeRank(level, {.capacities = {4, 6, 9}});
  Station s = MakeStation();
  EXPECT_FALSE(s.collector->object().activeSelf()) << "nothing happens before the station is started";
  s.upgrade->Initiate();
  EXPECT_TRUE(s.collector->object().activeSelf());
  EXPECT_EQ(s.collector->LeftAmount(coin), 10);
  // The header counts from 1, so level 0 reads as Lvl 1.
  EXPECT_EQ(s.header->text, "Lvl 1");

  // Finished stands in for a complete delivery, so the purse needs no coins in this test.
  s.collector->Finished();
  EXPECT_EQ(level.Value(), 1);
  EXPECT_EQ(rank.capacity, 6);
  EXPECT_EQ(s.collector->LeftAmount(coin), 20);
  EXPECT_EQ(s.header->text, "Lvl 2");
  // The bar starts empty again for the new price.
  EXPECT_FLOAT_EQ(Fill(s), 0.f);

  s.collector->Finished();
  EXPECT_EQ(level.Value(), 2);
  EXPECT_EQ(rank.capacity, 9);
  EXPECT_FALSE(s.upgrade->object().activeSelf());
  // Switched off by hand so that the next check means something: 50 coins cover either price, and
  // a station still listening to the purse would light the badge again.
  s.badge->SetActive(false);
  ASSERT_TRUE(purse.TryAdd(coin, 50));
  EXPECT_FALSE(s.badge->activeSelf()) << "coin changes no longer reach a finished station";
  // A save after the last purchase must not write a partial payment for a station with no price
  // left.
  game::LevelLoad::CallSave();
  EXPECT_FALSE(prefs.HasKey(s.upgrade->resourceKey()));

  Restart({&level});
  EXPECT_EQ(level.Value(), 2);
  Station again = MakeStation();
  again.upgrade->Initiate();
  EXPECT_FALSE(again.upgrade->object().activeSelf());
}

TEST_F(RankUpgradeTest, APartialPaymentIsAskedForOnlyWhatIsMissingAfterARestart) {
  Station s = MakeStation();
  s.upgrade->Initiate();
  s.collector->requiredResources[coin] = 3;  // 7 of 10 delivered
  Restart({&level});
  // The key is the level's name with _up added, and it holds what is still missing, not what was
  // paid.
  EXPECT_EQ(prefs.GetInt("MeleeRank_up"), 3);
  Station again = MakeStation();
  again.upgrade->Initiate();
  EXPECT_EQ(again.collector->LeftAmount(coin), 3);
  // The bar shows the paid share: 3 of 10 missing gives 1 - 3 / 10 = 0.7.
  EXPECT_NEAR(Fill(again), 0.7f, 1e-5f);
  again.collector->Finished();
  EXPECT_FALSE(prefs.HasKey("MeleeRank_up")) << "a purchase deletes the partial payment";
  // The next price is asked for in full; the 7 coins paid before count only toward the first one.
  EXPECT_EQ(again.collector->LeftAmount(coin), 20);
}

TEST_F(RankUpgradeTest, TheBadgeShowsAndThePanelOpensWhileThePurseHoldsThePrice) {
  Station s = MakeStation();
  auto& panel = CreateAsset<game::PanelEvent>("ui/UpgradePanelEvent");
  int opened = 0;
  panel.RegisterShowListener([&] { ++opened; });
  s.upgrade->upgradePanel = &panel;
  s.upgrade->Initiate();
  EXPECT_FALSE(s.badge->activeSelf());
  // One coin short of the price of 10, so the badge stays dark and OpenPanel does nothing.
  ASSERT_TRUE(purse.TryAdd(coin, 9));
  s.upgrade->OpenPanel();
  EXPECT_FALSE(s.badge->activeSelf());
  EXPECT_EQ(opened, 0);
  // Exactly the price is enough.
  ASSERT_TRUE(purse.TryAdd(coin, 1));
  EXPECT_TRUE(s.badge->activeSelf());
  s.upgrade->OpenPanel();
  EXPECT_EQ(opened, 1);
  // Leaves 6 coins, below the price. The badge goes out with no call to the station, so it must
  // follow spending as well as income.
  ASSERT_TRUE(purse.Use(coin, 4));
  EXPECT_FALSE(s.badge->activeSelf());
}

}  // namespace
