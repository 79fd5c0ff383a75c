// The resource collector: while the carrier stands in it with the finger off the screen it drains
// what it still needs step by step along its curve, flies each step's units in from the carrier,
// reports what is still missing and calls its owner once; a touch or leaving stops delivery at once
// and the next delivery starts again from the curve's first step.

#include "game/items/ResourceCollector.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/items/Inventory_UI.h"
#include "game/items/ItemTransfer.h"
#include "support/StationsFixture.h"

namespace {

using engine::Vec3;

// Twenty units along x from the collector, so setting the carrier here counts as having left it.
constexpr Vec3 kAway{20, 0, 0};
constexpr Vec3 kInside{0, 0, 0};
constexpr float kRate = 0.5f;  // seconds between two steps

// A curve through (step, units) at every whole step.
engine::AnimationCurve Steps(const std::vector<float>& units) {
  // The index becomes the key's time and the units its value, so {1, 1, 2} gives the keys (0, 1),
  // (1, 1) and (2, 2); the two zeros leave the curve flat at each key.
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < units.size(); ++i) keys.push_back({static_cast<float>(i), units[i], 0.f, 0.f});
  return engine::AnimationCurve(keys);
}

class ResourceCollectorTest : public testsupport::StationsFixture {
 protected:
  // The members below are initialised before this body runs, so the items, the flight template and
  // the collector it configures already exist.
  ResourceCollectorTest() {
    wood.Drop = &flight;
    stone.Drop = &flight;
    coin.Drop = &flight;
    collector.cashSpawnRate = kRate;
    collector.collectRadius = 1.f;
    // Records the amount left after each change in the order it is reported, so a test can check
    // the whole history and not just the final amount.
    listening += collector.InventoryUpdateEvent.Add([this](game::ItemType& t, int left) {
      updates.push_back({t.Name, left});
    });
    listening += collector.ItemDropEvent.Add([this] { ++drops; });
  }
  // Counts completions instead of setting a flag, so that a second call of the owner's callback
  // would show.
  void Initiate(std::vector<game::UnlockResource> resources) {
    collector.Initiate(resources, [this] { ++finished; });
  }
  // The carrier walks in and, a frame later, the finger leaves the screen.
  void ArriveAndLetGo() {
    // The two frames let the collector notice the carrier before the finger is lifted, so the
    // first step has already run when this returns.
    player.transform().SetPosition(kInside);
    Frames(2);
    Touch(false);
  }
  std::vector<int> LeftAfterEachStep(const std::string& item) const {
    std::vector<int> left;
    // Keeps the order of the reports while separating the item types, which lets a test with two
    // requirements check each one by itself.
    for (const auto& [name, count] : updates)
      if (name == item) left.push_back(count);
    return left;
  }
  // Where every flight now in the air started.
  std::vector<Vec3> FlightStarts() {
    std::vector<Vec3> out;
    runtime.activeScene().ForEachObject([&](engine::Object& o) {
      // Objects that are not active are passed over, so the result holds the flights in progress
      // at the moment of the call.
      if (auto* t = o.GetComponent<game::ItemTransfer>(); t && o.activeInHierarchy()) out.push_back(t->startPos);
    });
    return out;
  }
  game::ItemType& wood = MakeType("Wood");
  game::ItemType& stone = MakeType("Stone");
  game::ItemType& coin = MakeType("Coin", /*takeSpace=*/false);
  game::ItemTransfer& flight = MakeTransferTemplate(0.3f);
  // Members are initialised in the order they are declared, so the inventory has to stay above the
  // player that is built from it.
  game::Inventory& carried = MakeInventory("items/PlayerInventory", 40);
  game::Container& player = MakePlayer(carried, kAway);
  game::ResourceCollector& collector = MakeTrigger<game::ResourceCollector>("Collector", kInside, 1.5f);
  std::vector<std::pair<std::string, int>> updates;
  int drops = 0;
  // Declared after the records its handlers write to, so it is destroyed before them.
  engine::ConnectionSet listening;
  int finished = 0;
};

TEST_F(ResourceCollectorTest, StepsFollowTheCurveCappedByWhatIsMissingAndFinishInTheFifthStep) {
  // The curve adds up to 11 while 10 are needed. After 1 + 1 + 2 + 3 = 7 units the fifth step asks
  // for 4 and is cut to the 3 still missing. With 20 wood carried, stock is not what limits it.
  collector.vpcCurve = Steps({1, 1, 2, 3, 4});
  carried.TryAdd(wood, 20);
  Initiate({{&wood, 10}});
  ArriveAndLetGo();

  EXPECT_EQ(LeftAfterEachStep("Wood"), std::vector<int>{9}) << "the first step runs at once";
  // The first step ran on arrival, so four waits bring the remaining four. Checking before each
  // wait proves that the callback does not come before the last unit is taken.
  for (int step = 1; step < 5; ++step) {
    EXPECT_EQ(finished, 0) << "before step " << step;
    Seconds(kRate);
  }
  EXPECT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{9, 8, 6, 3, 0})) << "moved 1, 1, 2, 3, 3";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(drops, 4) << "raised at the start of every step after the first";
  EXPECT_EQ(carried.GetAmount(wood), 10);
  EXPECT_EQ(collector.LeftAmount(wood), 0);

  // A touch and release would restart an unfinished delivery. The carrier still stands inside with
  // 10 wood and two seconds cover four step intervals, so a collector that was still listening
  // would take more.
  Touch(true);
  Touch(false);
  Seconds(2.f);
  EXPECT_EQ(finished, 1) << "a finished collector no longer listens to the carrier";
  EXPECT_EQ(carried.GetAmount(wood), 10);
}

TEST_F(ResourceCollectorTest, ATouchStopsDeliveryAtOnceAndLettingGoStartsAgainFromTheFirstStep) {
  collector.vpcCurve = Steps({1, 2, 3, 4});
  carried.TryAdd(wood, 30);
  // The need is far larger than the few steps taken here, so completion cannot be what stops the
  // delivery.
  Initiate({{&wood, 30}});
  ArriveAndLetGo();
  Seconds(kRate);
  ASSERT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{29, 27}));

  Touch(true);
  Seconds(3 * kRate);
  EXPECT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{29, 27})) << "nothing while touching";

  // Letting go runs a step at once, 27 to 26, and the next one takes 2, 26 to 24. Resuming at the
  // third step would have given 24 and then 20.
  Touch(false);
  Seconds(kRate);
  EXPECT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{29, 27, 26, 24})) << "1 then 2 again";

  // The finger stays off the screen here, so leaving alone has to end the delivery.
  player.transform().SetPosition(kAway);
  Frames(2);
  Seconds(3 * kRate);
  EXPECT_EQ(collector.LeftAmount(wood), 24) << "nothing once the carrier has left";
  EXPECT_FALSE(collector.currentContainer);
  // The finger is already up this time, so the second release changes nothing. Going from 24 to 23
  // shows that exactly one step ran, and that it was the curve's first.
  ArriveAndLetGo();
  EXPECT_EQ(collector.LeftAmount(wood), 23) << "back to the first step";
}

TEST_F(ResourceCollectorTest, TwoRequirementsMoveIndependentlyAndFinishOnlyWhenBothAreComplete) {
  // With a single key the curve keeps its value of 2 for later steps, which is why stone still
  // moves 2 at a time several steps in.
  collector.vpcCurve = Steps({2});
  carried.TryAdd(wood, 10);
  carried.TryAdd(stone, 2);
  Initiate({{&wood, 3}, {&stone, 5}});
  ArriveAndLetGo();
  // The first step takes 2 of each, leaving 1 wood and 3 stone. The second takes the last wood but
  // finds no stone, and a step that moves nothing of a type reports nothing for it.
  Seconds(3 * kRate);
  EXPECT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{1, 0}));
  EXPECT_EQ(LeftAfterEachStep("Stone"), (std::vector<int>{3})) << "nothing more to give";
  EXPECT_EQ(finished, 0);

  // Stone is added while the carrier stands still, with no new arrival or touch. The running
  // delivery picks it up on its next steps, taking 2 and then the missing 1, so 1 of the 4 stays
  // with the carrier.
  carried.TryAdd(stone, 4);
  Seconds(2 * kRate);
  EXPECT_EQ(LeftAfterEachStep("Stone"), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(LeftAfterEachStep("Wood"), (std::vector<int>{1, 0})) << "a complete type is not moved again";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(carried.GetAmount(stone), 1);
  EXPECT_EQ(carried.GetAmount(wood), 7);
}

TEST_F(ResourceCollectorTest, ACustomInventoryGivesTheUnitsWhileTheFlightsStillLeaveTheCarrier) {
  game::Inventory& purse = MakeInventory("items/CoinPurse", game::Inventory::kUnlimited, "Purse_");
  purse.TryAdd(coin, 50);
  carried.TryAdd(coin, 30);
  // Both inventories hold enough coins, so the amounts afterwards show which one paid: the purse
  // drops from 50 to 45 and the carrier keeps its 30.
  collector.customInventory = &purse;
  collector.vpcCurve = Steps({5});
  Initiate({{&coin, 5}});
  ArriveAndLetGo();

  // Completion does not wait for the units to land, since the flight checked below is still in the
  // air when the owner has already been called.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(purse.GetAmount(coin), 45);
  EXPECT_EQ(carried.GetAmount(coin), 30);
  EXPECT_EQ(FlightStarts(), std::vector<Vec3>{player.BasePos()}) << "one flight for the step's units";
}

TEST_F(ResourceCollectorTest, ADisplayPointedAtTheCollectorShowsWhatIsStillMissing) {
  collector.vpcCurve = Steps({4});
  carried.TryAdd(wood, 10);
  Initiate({{&wood, 6}, {&stone, 2}});
  std::vector<std::pair<std::string, int>> shown;
  engine::Connection c = static_cast<game::IItemContainer&>(collector).SubscribeInventoryUpdate(
      [&](game::ItemType& t, int n) { shown.push_back({t.Name, n}); });
  // Subscribed after the first Initiate, so the count covers just the second one further down.
  int refreshed = 0;
  engine::ScopedConnection r = collector.SubscribeItemRefresh([&] { ++refreshed; });

  std::vector<std::pair<std::string, int>> items;
  for (const auto& e : collector.ContainerItems()) items.push_back({e.type->Name, e.count});
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"Wood", 6}, {"Stone", 2}}));
  // One step takes 4 of the 6 wood. No stone is carried, so the display hears nothing about it.
  ArriveAndLetGo();
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"Wood", 2}}));

  // Replaces a requirement that is still open, with 2 wood and 2 stone missing.
  Initiate({{&stone, 1}});
  EXPECT_EQ(refreshed, 1) << "a new requirement tells displays to rebuild";
  // The handler writes to a local vector, so it is detached before that vector goes out of scope;
  // the scoped connection above needs no such call.
  c.Disconnect();
}

}  // namespace
