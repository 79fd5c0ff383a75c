#include "game/framework/ScriptableInt.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/framework/ScriptableProperty.h"

namespace game {

// Loading happens when a world's load manager starts, before anything in the world subscribes.
// Dropping the handlers here is what gets rid of those left behind by the previous world's
// components. The value stored with the asset is deliberately not the fallback (play changes it):
// an unsaved counter starts from firstValue in every world that lists it.
void ScriptableInt::Load() {
  ClearValueHandlers();
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  _value = store ? store->GetInt(saveKey, firstValue) : firstValue;
}

void ScriptableInt::Save() {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(saveKey, _value);
}

void ScriptableInt::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<ScriptableValue<int>>("ScriptableValue<int>").Field("_value", &ScriptableValue<int>::_value);
  registry.Register<ScriptableInt>("ScriptableInt")
      .Base<ScriptableValue<int>>()
      .Fields("saveKey", &ScriptableInt::saveKey, "firstValue", &ScriptableInt::firstValue);
  ScriptableProperty<int>::RegisterClass(registry, "ScriptableProperty<int>");
}

}  // namespace game
