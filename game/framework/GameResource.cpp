/*
 * Registers the untyped resource base and, on top of it, the integer one that LevelNumber builds
 * on; no other value type is registered here.
 */
#include "game/framework/GameResource.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void GameResource<>::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<GameResource<>>("GameResource").Field("InitOrder", &GameResource<>::InitOrder);
  registry.Register<GameResource<int>>("GameResource<int>")
      .Base<GameResource<>>()
      .Fields("defaultValue", &GameResource<int>::defaultValue, "_value", &GameResource<int>::_value);
}

}  // namespace game
