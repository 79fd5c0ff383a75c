/*
 * Exposes the three contact events to scene content under the names onEnter, onStay and onExit.
 */
#include "game/framework/TriggerCall.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void TriggerCall::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TriggerCall>("TriggerCall")
      .Fields("onEnter", &TriggerCall::onEnter, "onStay", &TriggerCall::onStay, "onExit", &TriggerCall::onExit);
}

}  // namespace game
