/*
 * Links the start event through its own SimpleGameEvent instance to GameEvent<>, which
 * GameEventBase::RegisterClass registers with the Raise operation.
 */
#include "game/framework/GameStartEvent.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void GameStartEvent::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SimpleGameEvent<GameStartEvent>>("SimpleGameEvent<GameStartEvent>").Base<GameEvent<>>();
  registry.Register<GameStartEvent>("GameStartEvent").Base<SimpleGameEvent<GameStartEvent>>();
}

}  // namespace game
