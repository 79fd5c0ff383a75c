/*
 * Registers the three collision events by name, which lets scene data supply the handlers for each
 * phase.
 */
#include "game/framework/CollisionCall.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void CollisionCall::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CollisionCall>("CollisionCall")
      .Fields("EnterEvent", &CollisionCall::EnterEvent, "StayEvent", &CollisionCall::StayEvent, "ExitEvent",
              &CollisionCall::ExitEvent);
}

}  // namespace game
