#include "game/army/PlayerSquad.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void PlayerSquad::Awake() { Instance = this; }

void PlayerSquad::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PlayerSquad>("PlayerSquad").Base<Squad>();
}

}  // namespace game
