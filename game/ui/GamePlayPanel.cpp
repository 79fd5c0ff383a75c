#include "game/ui/GamePlayPanel.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/GameStartEvent.h"

namespace game {

void GamePlayPanel::Start() {
  // The base call schedules the showOnStart opening; if both openings happen, the second Show does
  // nothing.
  GameUIPanel::Start();
  gameStart_ = GameStartEvent::Register([this] { Show(); });
}

void GamePlayPanel::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GamePlayPanel>("GamePlayPanel").Base<GameUIPanel>();
}

}  // namespace game
