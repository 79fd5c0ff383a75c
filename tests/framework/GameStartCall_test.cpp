// The game-start relay calls its scene handlers once when the game starts, and at its first frame
// when it first runs after the start.

#include "game/framework/GameStartCall.h"

#include <gtest/gtest.h>

#include "engine/assets/ClassRegistry.h"
#include "game/GameClassList.h"
#include "game/framework/GameStartEvent.h"
#include "game/framework/ScriptableInt.h"
#include "game/world/DevLevelUp.h"
#include "support/FrameworkFixture.h"

namespace {

using game::GameStartEvent;

class GameStartCallTest : public testsupport::FrameworkFixture {
 protected:
  GameStartCallTest() {
    game::RegisterGameClasses(engine::ClassRegistry::Global());
    GameStartEvent::EventObject.Reset(&gameStart);
    level.saveKey = "PlayerLevel";
  }
  ~GameStartCallTest() override { GameStartEvent::EventObject.Reset(); }

  // A relay wired to raise the player level through the developer shortcut's operation.
  game::GameStartCall& MakeRelay() {
    engine::Object& o = CreateObject("Relay");
    AddComponent<game::DevLevelUp>(o, [&](game::DevLevelUp& d) { d.playerLvl = &level; });
    return AddComponent<game::GameStartCall>(o, [&](game::GameStartCall& relay) {
      relay.OnGameStart.targets.push_back({&o, "DevLevelUp", "LevelUp", nullptr});
    });
  }

  GameStartEvent& gameStart = CreateAsset<GameStartEvent>("framework/GameStartEvent");
  game::ScriptableInt& level = CreateAsset<game::ScriptableInt>("framework/PlayerLevel");
};

TEST_F(GameStartCallTest, ARelayWaitingForTheStartCallsItsHandlersOnceWhenTheGameStarts) {
  MakeRelay();
  Frames(3);
  EXPECT_EQ(level.Value(), 0) << "not before the start";

  GameStartEvent::Invoke();
  EXPECT_EQ(level.Value(), 1);
  gameStart.ResetActivation();
  GameStartEvent::Invoke();
  Frames(2);
  EXPECT_EQ(level.Value(), 1) << "the relay stopped listening after the start";
}

TEST_F(GameStartCallTest, ARelayThatFirstRunsAfterTheStartCallsItsHandlersAtItsFirstFrame) {
  GameStartEvent::Invoke();
  MakeRelay();
  EXPECT_EQ(level.Value(), 0);
  Frame();
  EXPECT_EQ(level.Value(), 1);
  Frames(3);
  EXPECT_EQ(level.Value(), 1);
}

}  // namespace
