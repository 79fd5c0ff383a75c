/*
 * Registers the constant-or-asset record under a name the caller passes, since one template serves
 * several value types.
 */
#include "game/framework/ScriptableProperty.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

template <class T>
void ScriptableProperty<T>::RegisterClass(engine::ClassRegistry& registry, std::string name) {
  registry.Register<ScriptableProperty<T>>(std::move(name))
      .Fields("isScriptable", &ScriptableProperty<T>::isScriptable, "value", &ScriptableProperty<T>::value, "scrValue",
              &ScriptableProperty<T>::scrValue);
}

// The template's body is visible only in this source file, so each type in use is instantiated
// here; without its line, a caller such as ScriptableFloat::RegisterClass would not link.
template void ScriptableProperty<int>::RegisterClass(engine::ClassRegistry&, std::string);
template void ScriptableProperty<float>::RegisterClass(engine::ClassRegistry&, std::string);

}  // namespace game
