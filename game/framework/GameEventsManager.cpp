#include "game/framework/GameEventsManager.h"

#include "game/framework/GameStartEvent.h"

namespace game {

std::vector<GameEventBase*> GameEventsManager::DeclaredEvents() const { return {gameStartEvent.get()}; }

}  // namespace game
