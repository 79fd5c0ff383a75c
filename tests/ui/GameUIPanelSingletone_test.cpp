// Once-per-scene panels: class-wide show, hide and listener calls through Instance, which does
// nothing while there is no panel.

#include "game/ui/GameUIPanelSingletone.h"

#include <gtest/gtest.h>

#include "support/PanelFixture.h"

namespace {

// A minimal panel with empty reactions that passes itself to the singleton template, which gives
// it class-wide calls and its own Instance. Tests create it in a scene, or leave it out, and drive
// it only through those calls. Creating a panel sets Instance, and destroying the one it points to
// clears it.
class ShopScreen : public game::GameUIPanelSingletone<ShopScreen> {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};

class GameUIPanelSingletoneTest : public testsupport::PanelFixture {
 protected:
  // Instance is static, so it is emptied before and after each test to keep a panel of one test
  // out of the next.
  GameUIPanelSingletoneTest() { ShopScreen::Instance.Reset(); }
  ~GameUIPanelSingletoneTest() override { ShopScreen::Instance.Reset(); }
};

TEST_F(GameUIPanelSingletoneTest, ClassWideCallsDoNothingWithoutAPanel) {
  ShopScreen::ShowPanel();
  ShopScreen::HidePanel();
  // With no panel there is nothing to attach to, so the returned connection is unconnected, and
  // unregistering it must be harmless.
  engine::Connection opened = ShopScreen::RegisterOpenedListener([] { FAIL(); });
  ShopScreen::UnregisterOpenedListener(opened);

  EXPECT_FALSE(opened.Connected());
  EXPECT_FALSE(game::GameUIPanelsManager::IsAnyPanelActive());
}

TEST_F(GameUIPanelSingletoneTest, ClassWideCallsReachThePanelOfTheScene) {
  ShopScreen& shop = CreatePanel<ShopScreen>("Shop");
  int opened = 0, closed = 0;
  engine::Connection onOpen = ShopScreen::RegisterOpenedListener([&] { ++opened; });
  engine::Connection onClose = ShopScreen::RegisterClosedListener([&] { ++closed; });

  ShopScreen::ShowPanel();
  EXPECT_TRUE(shop.IsActive());
  ShopScreen::HidePanel();
  ShopScreen::UnregisterOpenedListener(onOpen);
  ShopScreen::UnregisterClosedListener(onClose);
  // This second round runs after both listeners are gone, so the counts must stay at 1.
  ShopScreen::ShowPanel();
  ShopScreen::HidePanel();

  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(GameUIPanelSingletoneTest, ALaterPanelReplacesTheInstanceAndOutlivesTheEarlierOnesDestruction) {
  ShopScreen& first = CreatePanel<ShopScreen>("Shop");
  ShopScreen& second = CreatePanel<ShopScreen>("Shop2");
  EXPECT_EQ(ShopScreen::Instance.get(), &second);

  // The earlier panel no longer owns Instance, so its destruction must not clear the pointer to
  // the second one.
  DestroyNow(first.object());
  EXPECT_EQ(ShopScreen::Instance.get(), &second);

  DestroyNow(second.object());
  EXPECT_EQ(ShopScreen::Instance.get(), nullptr);
}

TEST_F(GameUIPanelSingletoneTest, DestroyingTheShownInstanceGivesBackItsCount) {
  ShopScreen& shop = CreatePanel<ShopScreen>("Shop");
  int allHidden = 0;
  engine::ScopedConnection c = game::GameUIPanelsManager::OnAllPanelsHide.Add([&] { ++allHidden; });
  ShopScreen::ShowPanel();

  // The panel is destroyed while shown, with no HidePanel call, so the count and the broadcast
  // depend on its teardown.
  DestroyNow(shop.object());

  EXPECT_EQ(allHidden, 1);
  EXPECT_EQ(game::GameUIPanelsManager::activePanels, 0);
}

}  // namespace
