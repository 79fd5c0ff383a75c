/*
 * Registers the footing names, then the value asset that stores a footing, then the class derived
 * from it.
 */
#include "game/framework/Scriptable_FootingState.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"

namespace game {

void Scriptable_FootingState::RegisterClass(engine::ClassRegistry& registry) {
  // The names go into the global enum registry, not the registry passed in, and come before the
  // _value field that has this type.
  engine::EnumRegistry::Global().Register<FootingState>(
      "FootingState", {{"Ground", FootingState::Ground}, {"Water", FootingState::Water}, {"Air", FootingState::Air}});
  registry.Register<ScriptableValue<FootingState>>("ScriptableValue<FootingState>")
      .Field("_value", &ScriptableValue<FootingState>::_value);
  registry.Register<Scriptable_FootingState>("Scriptable_FootingState").Base<ScriptableValue<FootingState>>();
}

}  // namespace game
