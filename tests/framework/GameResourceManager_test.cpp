// The resource manager with the cash and level-number resources: loading at start-up in InitOrder,
// saving on assignment, and dropping listeners when the manager goes.

#include "game/framework/GameResourceManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/framework/Cash.h"
#include "game/framework/LevelNumber.h"
#include "support/FrameworkFixture.h"

namespace {

using game::Cash;
using game::GameResourceManager;
using game::LevelNumber;

class GameResourceManagerTest : public testsupport::FrameworkFixture {
 protected:
  Cash& cash = CreateAsset<Cash>("resources/cash");
  LevelNumber& level = CreateAsset<LevelNumber>("resources/levelNumber");

  // Both slots are filled in the set-up callback, because the manager loads its resources as it
  // starts. The object is returned so that a test can end this manager and start another on the
  // same two assets.
  engine::Object& StartManager() {
    engine::Object& object = CreateObject("GameResourceManager");
    AddComponent<GameResourceManager>(object, [&](auto& m) {
      m.cash = &cash;
      m.levelNumber = &level;
    });
    return object;
  }
};

TEST_F(GameResourceManagerTest, StartUpLoadsTheSavedValuesOrTheDefaults) {
  // With an empty store the defaults 25 and 1 are taken. With saved values 300 and 7 win over the
  // same defaults.
  const struct {
    bool saved;
    int expectedCash, expectedLevel;
  } cases[] = {{false, 25, 1}, {true, 300, 7}};
  for (const auto& c : cases) {
    // The store lives through the loop, so it is emptied to keep one case's values out of the
    // next.
    prefs.DeleteAll();
    if (c.saved) {
      prefs.SetInt("PlayerMoney", 300);
      prefs.SetInt("LN", 7);
    }
    cash.defaultValue = 25;
    level.defaultValue = 1;
    engine::Object& manager = StartManager();

    EXPECT_EQ(Cash::Value(), c.expectedCash) << "saved " << c.saved;
    EXPECT_EQ(LevelNumber::Value(), c.expectedLevel) << "saved " << c.saved;
    EXPECT_EQ(Cash::ResourceObject.get(), &cash);
    // The manager goes at the end of each pass so that the next one starts up anew and loads
    // again.
    DestroyNow(manager);
  }
}

TEST_F(GameResourceManagerTest, ResourcesStartInInitOrderWithTiesInDeclarationOrder) {
  // The cash resource keeps its own order of 0. An equal 0 for the level leaves cash first by
  // declaration, -1 puts the level ahead, and 1 puts it behind.
  const struct {
    int levelInitOrder;
    bool cashFirst;
  } cases[] = {{0, true}, {-1, false}, {1, true}};
  for (const auto& c : cases) {
    level.InitOrder = c.levelInitOrder;
    engine::Object& manager = StartManager();

    const std::vector<game::GameResource<>*> expected = c.cashFirst ? std::vector<game::GameResource<>*>{&cash, &level}
                                                                    : std::vector<game::GameResource<>*>{&level, &cash};
    std::vector<game::GameResource<>*> actual;
    // dataSources holds the resources in the order in which they were started, so comparing
    // pointers checks the sort itself.
    for (const auto& r : GameResourceManager::Instance->dataSources) actual.push_back(r.get());
    EXPECT_EQ(actual, expected) << "levelNumber.InitOrder " << c.levelInitOrder;
    DestroyNow(manager);
  }
}

TEST_F(GameResourceManagerTest, AssigningTheLevelNumberItsCurrentValueWritesAndNotifiesAgain) {
  // Saved before the manager starts, so the resource loads 3 and the assignment below repeats its
  // current value.
  prefs.SetInt("LN", 3);
  StartManager();
  int calls = 0;
  level.RegisterListener([&](int v) {
    EXPECT_EQ(v, 3);
    ++calls;
  });
  prefs.SetInt("LN", 99);  // so that a write shows

  // If an equal value were skipped, the store would still hold 99 and the listener would not be
  // called.
  LevelNumber::SetValue(3);

  EXPECT_EQ(prefs.GetInt("LN"), 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameResourceManagerTest, CashIsSavedUnderPlayerMoneyOnEveryAssignment) {
  StartManager();
  std::vector<int> heard;
  Cash::Register([&](int v) { heard.push_back(v); });

  Cash::SetValue(40);

  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 40);
  // The single entry shows one notification for one assignment, carrying the new value.
  EXPECT_EQ(heard, std::vector<int>{40});
}

TEST_F(GameResourceManagerTest, AListenerOfAGoneManagersCashIsNotCalledUnderTheNextManager) {
  engine::Object& first = StartManager();
  int calls = 0;
  Cash::Register([&](int) { ++calls; });
  DestroyNow(first);
  EXPECT_EQ(GameResourceManager::Instance, nullptr);

  StartManager();
  // The same cash asset is live again under the second manager, so a listener that survived the
  // first would be called here. The assignment still saves, as the stored 5 shows.
  Cash::SetValue(5);

  EXPECT_EQ(calls, 0);
  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 5);
}

TEST_F(GameResourceManagerTest, FindingByTypeMatchesTheExactClass) {
  StartManager();

  EXPECT_EQ(GameResourceManager::FindEventByType(typeid(Cash)), &cash);
  EXPECT_EQ(GameResourceManager::FindEventByType(typeid(LevelNumber)), &level);
  // Neither resource has GameResource<int> as its own class, so the lookup gives null instead of
  // the nearest match.
  EXPECT_EQ(GameResourceManager::FindEventByType(typeid(game::GameResource<int>)), nullptr);
}

TEST_F(GameResourceManagerTest, WithoutAManagerTheClassWideAccessorsReadZeroAndChangeNothing) {
  prefs.SetInt("PlayerMoney", 8);
  Cash::SetValue(50);
  LevelNumber::SetValue(4);

  // The store holds 8, yet the result is 0: without a manager the accessor does not fall back to
  // the saved value.
  EXPECT_EQ(Cash::Value(), 0);
  EXPECT_EQ(LevelNumber::Value(), 0);
  EXPECT_EQ(prefs.GetInt("PlayerMoney"), 8);
  // A missing key shows that the assignment of 4 wrote nothing, not even a default.
  EXPECT_FALSE(prefs.HasKey("LN"));
}

}  // namespace
