/*
 * Registers the ScriptableValue<bool> base and its _value field before ScriptableBool, which names
 * that base and inherits the field from it.
 */
#include "game/framework/ScriptableBool.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

void ScriptableBool::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptableValue<bool>>("ScriptableValue<bool>").Field("_value", &ScriptableValue<bool>::_value);
  registry.Register<ScriptableBool>("ScriptableBool").Base<ScriptableValue<bool>>();
}

}  // namespace game
