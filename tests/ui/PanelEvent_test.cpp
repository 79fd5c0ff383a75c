// Panel event assets hold one show and one hide binding; connectors on panels fill and empty them.

#include "game/ui/PanelEvent.h"

#include <gtest/gtest.h>

#include "game/ui/UIPanelEventConnector.h"
#include "support/PanelFixture.h"

namespace {

using game::PanelEvent;
using game::UIPanelEventConnector;
using testsupport::RecordingPanel;

// Checks an event asset whose show and hide slots hold one callable each, first with plain lambdas
// and then through connectors that tie it to recording panels. An enabled connector fills both
// slots, and disabling or destroying it empties them. Connectors made by Connect share the one
// shopEvent, so they can displace each other.
class PanelEventTest : public testsupport::PanelFixture {
 protected:
  PanelEvent& shopEvent = CreateAsset<PanelEvent>("ui/ShopEvent");

  UIPanelEventConnector& Connect(RecordingPanel& panel) {
    return AddComponent<UIPanelEventConnector>(panel.object(),
                                               [&](UIPanelEventConnector& c) { c.panelEvent = &shopEvent; });
  }
};

TEST_F(PanelEventTest, EachSlotHoldsOnlyTheLastListenerAndEmptiesWhoeverFilledIt) {
  int first = 0, second = 0;
  shopEvent.Show();  // no listener: nothing happens
  shopEvent.RegisterShowListener([&] { ++first; });
  shopEvent.RegisterShowListener([&] { ++second; });
  shopEvent.RegisterHideListener([&] { ++first; });

  shopEvent.Show();
  shopEvent.UnregisterHideListener();
  shopEvent.Hide();
  shopEvent.Clear();
  shopEvent.Show();

  // The replaced show listener and the removed hide listener both count into first, so zero proves
  // that neither ran.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(PanelEventTest, AListenerMayEmptyItsOwnSlotWhileItRuns) {
  int calls = 0;
  shopEvent.RegisterShowListener([&] {
    // The lambda uses its capture after leaving the slot, so the event has to keep the running
    // callable alive until it returns.
    shopEvent.UnregisterShowListener();
    ++calls;
  });

  shopEvent.Show();
  shopEvent.Show();

  EXPECT_EQ(calls, 1);
}

TEST_F(PanelEventTest, AConnectorBindsThePanelOnItsObjectWhileItIsEnabled) {
  RecordingPanel& shop = CreatePanel("Shop");
  UIPanelEventConnector& connector = Connect(shop);
  // Connect never sets uiPanel, so the connector must have found the panel on its own object.
  EXPECT_EQ(connector.uiPanel.get(), &shop);

  shopEvent.Show();
  EXPECT_TRUE(shop.IsActive());
  shopEvent.Hide();
  EXPECT_FALSE(shop.IsActive());

  connector.SetEnabled(false);
  shopEvent.Show();
  EXPECT_FALSE(shop.IsActive());
}

TEST_F(PanelEventTest, OfTwoConnectorsTheOneEnabledLastReceivesAndDisablingEitherEmptiesTheAsset) {
  RecordingPanel& shop = CreatePanel("Shop");
  RecordingPanel& upgrade = CreatePanel("Upgrade");
  UIPanelEventConnector& shopConnector = Connect(shop);
  Connect(upgrade);

  shopEvent.Show();
  EXPECT_FALSE(shop.IsActive());
  EXPECT_TRUE(upgrade.IsActive());

  // The slots hold the upgrade panel's bindings by now, yet disabling the shop's connector empties
  // them; the Hide below therefore leaves the upgrade panel open.
  shopConnector.SetEnabled(false);
  EXPECT_FALSE(shopEvent.showListener);
  EXPECT_FALSE(shopEvent.hideListener);
  shopEvent.Hide();
  EXPECT_TRUE(upgrade.IsActive());
}

TEST_F(PanelEventTest, ABindingThatOutlivesItsPanelDoesNothing) {
  RecordingPanel& shop = CreatePanel("Shop");
  Connect(shop);
  // A copy survives the emptying of the asset, so the binding itself must notice that its panel is
  // gone.
  auto stale = shopEvent.showListener;

  DestroyNow(shop.object());
  stale();

  EXPECT_FALSE(shopEvent.showListener) << "destroying the connector empties the asset";
}

}  // namespace
