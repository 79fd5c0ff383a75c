#include "game/items/ItemType.h"

#include "engine/platform/PreferenceStore.h"

namespace game {

// A space-taking type saved at 0 counts as never saved, so an emptied carrier gets its starting
// goods back on the next load; a type that takes no space (coins, gems) keeps a saved 0, so a
// spent purse stays spent.
std::optional<int> ItemType::Load(const std::string& prefix) const {
  const engine::PreferenceStore* store = engine::PreferenceStore::Current();
  const std::string key = prefix + Name;
  if (!store || !store->HasKey(key)) return std::nullopt;
  const int count = store->GetInt(key, 0);
  if (count > 0 || !TakeSpace) return count;
  return std::nullopt;
}

void ItemType::Save(const std::string& prefix, int count) const {
  if (engine::PreferenceStore* store = engine::PreferenceStore::Current()) store->SetInt(prefix + Name, count);
}

}  // namespace game
