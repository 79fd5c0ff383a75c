// The start screen and the in-game screen around the game-start event.

#include "game/ui/StartPanel.h"

#include <gtest/gtest.h>

#include "game/framework/GameStartEvent.h"
#include "game/ui/GamePlayPanel.h"
#include "support/PanelFixture.h"

namespace {

using game::GameStartEvent;

// Checks the hand-over from the start screen to the in-game screen through GameStartEvent: a tap
// hides StartPanel, then raises the event, and GamePlayPanel opens. The fixture points the static
// EventObject at its own asset before any panel is created and clears it afterwards.
class StartPanelTest : public testsupport::PanelFixture {
 protected:
  GameStartEvent& gameStart = CreateAsset<GameStartEvent>("events/GameStart");
  StartPanelTest() { GameStartEvent::EventObject.Reset(&gameStart); }
  ~StartPanelTest() override { GameStartEvent::EventObject.Reset(); }
};

TEST_F(StartPanelTest, TappingHidesTheStartScreenBeforeTheGameStartsAndOpensTheInGameScreen) {
  game::StartPanel& start = CreatePanel<game::StartPanel>("Start");
  game::GamePlayPanel& hud = CreatePanel<game::GamePlayPanel>("GamePlay");
  start.Show();
  Frame();
  bool startHiddenWhenGameStarted = false;
  // The order cannot be seen after the tap, so the listener samples it during the event; the flag
  // also stays false if the event is never raised.
  GameStartEvent::Register([&] { startHiddenWhenGameStarted = !start.IsActive(); });

  start.TapToStart();

  EXPECT_TRUE(startHiddenWhenGameStarted);
  EXPECT_FALSE(start.content->activeSelf());
  EXPECT_TRUE(hud.IsActive());
  EXPECT_TRUE(hud.content->activeSelf());
  EXPECT_FALSE(game::GameUIPanelsManager::IsAnyPanelActive()) << "the in-game screen leaves the joystick on";
}

TEST_F(StartPanelTest, TheInGameScreenStopsListeningWhenItIsDestroyed) {
  game::GamePlayPanel& hud = CreatePanel<game::GamePlayPanel>("GamePlay");
  Frame();

  DestroyNow(hud.object());

  // The in-game screen is the only panel here, so no listener may remain.
  EXPECT_FALSE(gameStart.hasListener());
}

}  // namespace
