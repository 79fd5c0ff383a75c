/*
 * Registers Invoke as a named operation, so that content can raise the event by name.
 */
#include "game/framework/ScriptableEvent.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void ScriptableEvent::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptableEvent>("ScriptableEvent").Operation("Invoke", &ScriptableEvent::Invoke);
}

}  // namespace game
