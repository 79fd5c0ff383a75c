#include "game/items/ItemType.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/EnumRegistry.h"
#include "engine/platform/PreferenceStore.h"
#include "game/items/ItemTransfer.h"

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

void ItemType::RegisterClass(engine::ClassRegistry& registry) {
  engine::EnumRegistry::Global().Register<DestrcutionType>("DestrcutionType", {{"Mine", DestrcutionType::Mine},
                                                                               {"Chop", DestrcutionType::Chop},
                                                                               {"Harvest", DestrcutionType::Harvest},
                                                                               {"Slice", DestrcutionType::Slice}});
  registry.Register<ItemType>("ItemType")
      .Fields("Name", &ItemType::Name, "Icon", &ItemType::Icon, "Drop", &ItemType::Drop, "requiredTool",
              &ItemType::requiredTool, "TakeSpace", &ItemType::TakeSpace);
}

}  // namespace game
