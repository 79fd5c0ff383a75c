#include "game/framework/TriggerCall.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void TriggerCall::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<TriggerCall>("TriggerCall")
      .Field("onEnter", &TriggerCall::onEnter)
      .Field("onStay", &TriggerCall::onStay)
      .Field("onExit", &TriggerCall::onExit);
}

}  // namespace game
