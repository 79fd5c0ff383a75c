/*
 * Keeps the cash counter in the preference store and registers its class chain.
 */
#include "game/framework/Cash.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"

namespace game {

int Cash::LoadValue() {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  // Without a store the counter falls back to defaultValue.
  return store ? store->GetInt(kPrefsKey, defaultValue) : defaultValue;
}

void Cash::SaveValue() {
  // Without a store the save is silently skipped.
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(kPrefsKey, _value);
}

void Cash::RegisterClass(engine::ClassRegistry& registry) {
  // Registered first because Cash names it as its base.
  registry.Register<SimpleGameResource<Cash, int>>("SimpleGameResource<Cash,int>").Base<GameResource<int>>();
  registry.Register<Cash>("Cash").Base<SimpleGameResource<Cash, int>>();
}

}  // namespace game
