/*
 * Registers the float value asset, base first so that _value is inherited, and then the
 * ScriptableProperty<float> record, whose scrValue can refer to such an asset.
 */
#include "game/framework/ScriptableFloat.h"

#include "engine/assets/ClassRegistry.h"
#include "game/framework/ScriptableProperty.h"

namespace game {

void ScriptableFloat::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptableValue<float>>("ScriptableValue<float>").Field("_value", &ScriptableValue<float>::_value);
  registry.Register<ScriptableFloat>("ScriptableFloat").Base<ScriptableValue<float>>();
  ScriptableProperty<float>::RegisterClass(registry, "ScriptableProperty<float>");
}

}  // namespace game
