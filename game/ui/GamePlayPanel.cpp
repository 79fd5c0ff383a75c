#include "game/ui/GamePlayPanel.h"

#include "game/framework/GameStartEvent.h"

namespace game {

void GamePlayPanel::Start() {
  GameUIPanel::Start();
  gameStart_ = GameStartEvent::Register([this] { Show(); });
}

}  // namespace game
