// Interface panels and their manager: the order of a panel's reactions, the first-opened and
// last-closed broadcasts, destruction while shown, and frozen panels under hidden parents.

#include "game/ui/GameUIPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/GamePlayPanel.h"
#include "game/ui/GameUIPanelsManager.h"
#include "support/PanelFixture.h"

namespace {

using game::GameUIPanelsManager;
using testsupport::RecordingPanel;
using Log = std::vector<std::string>;

// Collects the reactions of panels and the manager's two broadcasts in one log, so a test can
// check their order by comparing a single list. Panels made through Panel write "show" and "hide"
// into it, while the fixture's subscriptions add the broadcasts. The manager's count of active
// panels is static and shared by all panels, and the broadcasts fire when it leaves zero and when
// it returns there.
class GameUIPanelTest : public testsupport::PanelFixture {
 protected:
  Log log;
  // Both subscriptions are declared after the log they write to, so they are destroyed before it.
  engine::ScopedConnection anyShow = GameUIPanelsManager::OnAnyPanelShow.Add([this] { log.push_back("any panel"); });
  engine::ScopedConnection allHide = GameUIPanelsManager::OnAllPanelsHide.Add([this] { log.push_back("all hidden"); });

  RecordingPanel& Panel(std::string name) {
    RecordingPanel& p = CreatePanel(std::move(name));
    p.log = &log;
    return p;
  }
};

TEST_F(GameUIPanelTest, OpeningTwoPanelsReportsTheFirstOpeningOnceAndClosingThemReportsTheLastClosingOnce) {
  RecordingPanel& shop = Panel("Shop");
  RecordingPanel& upgrade = Panel("Upgrade");

  shop.Show();
  upgrade.Show();
  EXPECT_EQ(GameUIPanelsManager::activePanels, 2);
  shop.Hide();
  EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  upgrade.Hide();

  // The count runs 0, 1, 2, 1, 0, and only the first and last steps broadcast. "all hidden" comes
  // before the second "hide" because the count drops before the panel's own reaction runs.
  EXPECT_EQ(log, (Log{"show", "any panel", "show", "hide", "all hidden", "hide"}));
  EXPECT_EQ(GameUIPanelsManager::activePanels, 0);
}

TEST_F(GameUIPanelTest, ShowingSwitchesTheContentOnBeforeTheReactionsAndHidingSwitchesItOffAfterThem) {
  RecordingPanel& shop = Panel("Shop");
  engine::Object& content = *shop.content;
  (void)shop.OpenedEvent.Add([&] {
    // Records the content switch and the count at the moment the event fires, which checking after
    // Show returns could not reveal.
    log.push_back(std::string("opened, content ") + (content.activeSelf() ? "on" : "off") + ", counted " +
                  (GameUIPanelsManager::IsAnyPanelActive() ? "yes" : "no"));
  });
  (void)shop.ClosedEvent.Add([&] {
    log.push_back(std::string("closed, content ") + (content.activeSelf() ? "on" : "off") + ", counted " +
                  (GameUIPanelsManager::IsAnyPanelActive() ? "yes" : "no"));
  });

  shop.Show();
  EXPECT_TRUE(shop.IsActive());
  shop.Hide();

  // Opening counts the panel only after its event, and closing takes it off the count before any
  // reaction, so both events see "counted no". The content is on during both and goes off last.
  EXPECT_EQ(log, (Log{"show", "opened, content on, counted no", "any panel", "all hidden", "hide",
                      "closed, content on, counted no"}));
  EXPECT_FALSE(content.activeSelf());
  EXPECT_FALSE(shop.IsActive());
}

TEST_F(GameUIPanelTest, ShowingAShownPanelOrHidingAHiddenOneDoesNothing) {
  RecordingPanel& shop = Panel("Shop");

  // Hiding a panel that was never shown must not take the count below zero or broadcast.
  shop.Hide();
  shop.Show();
  shop.Show();
  shop.Hide();
  shop.Hide();

  EXPECT_EQ(log, (Log{"show", "any panel", "all hidden", "hide"}));
}

TEST_F(GameUIPanelTest, DestroyingAShownPanelGivesBackItsCountWithoutRunningItsClosingReactions) {
  RecordingPanel& shop = Panel("Shop");
  int closed = 0;
  (void)shop.ClosedEvent.Add([&] { ++closed; });
  shop.Show();
  // Drops the opening entries, so the log holds only what the destruction causes.
  log.clear();

  DestroyNow(shop.object());

  EXPECT_EQ(log, (Log{"all hidden"}));
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(GameUIPanelsManager::activePanels, 0);
}

TEST_F(GameUIPanelTest, DestroyingOneOfTwoShownPanelsDoesNotReportTheLastClosing) {
  RecordingPanel& shop = Panel("Shop");
  Panel("Upgrade").Show();
  shop.Show();
  log.clear();

  // The count goes from 2 to 1, not to zero, so nothing is broadcast.
  DestroyNow(shop.object());

  EXPECT_EQ(log, Log{});
  EXPECT_EQ(GameUIPanelsManager::activePanels, 1);
}

TEST_F(GameUIPanelTest, APanelUnderAnInactiveParentIgnoresShowAndHideUntilTheParentIsActiveAgain) {
  engine::Object& canvas = CreateObject("Canvas");
  RecordingPanel& shop = CreatePanel("Shop", &canvas);
  shop.log = &log;

  canvas.SetActive(false);
  // Ignored, not postponed: the panel is still hidden once the canvas is active again, and needs
  // the second Show.
  shop.Show();
  EXPECT_FALSE(shop.IsActive());
  canvas.SetActive(true);
  shop.Show();
  canvas.SetActive(false);
  // Also ignored, so the panel stays shown and counted until the last Hide. Of the four calls only
  // two take effect, which gives one entry for each reaction.
  shop.Hide();
  EXPECT_TRUE(shop.IsActive()) << "a hidden parent freezes the panel's state";
  canvas.SetActive(true);
  shop.Hide();

  EXPECT_EQ(log, (Log{"show", "any panel", "all hidden", "hide"}));
}

TEST_F(GameUIPanelTest, AContentLeftOnInTheSceneStaysVisibleUntilThePanelHasBeenShownAndHiddenOnce) {
  RecordingPanel& shop = Panel("Shop");
  shop.content->SetActive(true);

  // The panel counts as hidden whatever its content says, so Hide returns early and never reaches
  // the switch.
  shop.Hide();
  EXPECT_TRUE(shop.content->activeSelf());
  EXPECT_EQ(log, Log{});

  shop.Show();
  shop.Hide();
  EXPECT_FALSE(shop.content->activeSelf());
}

TEST_F(GameUIPanelTest, TheInGameScreenIsAPopupThatLeavesTheCountAlone) {
  game::GamePlayPanel& hud = CreatePanel<game::GamePlayPanel>("GamePlay");

  hud.Show();

  EXPECT_TRUE(hud.IsActive());
  EXPECT_TRUE(hud.content->activeSelf());
  // The content is switched on but the count stays at zero, so neither broadcast reaches the log.
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
  EXPECT_EQ(log, Log{});
}

// A subscriber that joins the broadcasts on its first frame, as the character controller does.
class FirstFrameSubscriber : public engine::Component {
 public:
  Log* log = nullptr;
  engine::ScopedConnection connection;
  // Joins only here, so a broadcast sent before this call is missed.
  void Start() override {
    connection = GameUIPanelsManager::OnAnyPanelShow.Add([this] { log->push_back("subscriber heard it"); });
  }
};

TEST_F(GameUIPanelTest, APanelShownOnStartOpensAfterEveryFirstFrameCallOfThatFrame) {
  // Created before the subscriber, so opening directly in its own first-frame call could come too
  // early to be heard. The last log entry shows that the opening waits, yet still happens within
  // the same frame.
  RecordingPanel& start = CreatePanel("Start");
  start.showOnStart = true;
  start.log = &log;
  AddComponent<FirstFrameSubscriber>(CreateObject("Player"), [&](FirstFrameSubscriber& s) { s.log = &log; });

  Frame();

  EXPECT_TRUE(start.IsActive());
  EXPECT_EQ(log, (Log{"show", "any panel", "subscriber heard it"}));
}

}  // namespace
