#include "game/framework/CollisionCall.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void CollisionCall::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CollisionCall>("CollisionCall")
      .Field("EnterEvent", &CollisionCall::EnterEvent)
      .Field("StayEvent", &CollisionCall::StayEvent)
      .Field("ExitEvent", &CollisionCall::ExitEvent);
}

}  // namespace game
