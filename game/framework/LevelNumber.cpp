/*
 * Static calls reach the level number through the live resource manager, while loading and saving
 * go straight to the preference store.
 */
#include "game/framework/LevelNumber.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/framework/GameResourceManager.h"

namespace game {

namespace {
LevelNumber* Live() {
  return GameResourceManager::Instance ? GameResourceManager::Instance->levelNumber.get() : nullptr;
}
}  // namespace

int LevelNumber::Value() {
  const LevelNumber* resource = Live();
  return resource ? resource->value() : 0;
}

void LevelNumber::SetValue(int newValue) {
  // The inherited setValue updates _value, saves it and then notifies listeners; without a manager
  // the new number is dropped.
  if (LevelNumber* resource = Live()) resource->setValue(newValue);
}

int LevelNumber::LoadValue() {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  return store ? store->GetInt(kPrefsKey, defaultValue) : defaultValue;
}

// Writes _value, so that must be assigned first; without a store the number lasts only in memory.
void LevelNumber::SaveValue() {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(kPrefsKey, _value);
}

void LevelNumber::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<LevelNumber>("LevelNumber").Base<GameResource<int>>();
}

}  // namespace game
