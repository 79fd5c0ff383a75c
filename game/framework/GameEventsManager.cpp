/*
 * Gives the base class a list holding one event; a further event has to join this list as well as
 * the registered fields.
 */
#include "game/framework/GameEventsManager.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/GameStartEvent.h"

namespace game {

std::vector<GameEventBase*> GameEventsManager::DeclaredEvents() const { return {gameStartEvent.get()}; }

void GameEventsManager::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameEventsManager>("GameEventsManager").Field("gameStartEvent", &GameEventsManager::gameStartEvent);
}

}  // namespace game
