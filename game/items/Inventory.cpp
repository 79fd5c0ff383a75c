#include "game/items/Inventory.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/ClassRegistry.h"
#include "game/items/ItemType.h"

namespace game {

namespace {

// Sums in 64 bits and saturates: a purse of coins that take no space is bounded only by the
// capacity, so a plain int sum could wrap round to a negative count.
int SaturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

int Inventory::FreeSpace() const {
  const std::int64_t free = static_cast<std::int64_t>(maxCapacity) - currentCount;
  return static_cast<int>(std::clamp<std::int64_t>(free, INT_MIN, INT_MAX));
}

// The clamp to the free space applies to every type, also to those that take no space: a full
// carrier refuses coins too. A negative count adds nothing rather than taking units out past Use.
bool Inventory::TryAdd(ItemType& type, int count) {
  const int free = FreeSpace();
  if (free <= 0) {
    MaxCapacityEvent.Invoke();
    return false;
  }
  count = std::clamp(count, 0, free);
  int& held = Items[type];
  held = SaturatingAdd(held, count);
  if (type.TakeSpace) currentCount = SaturatingAdd(currentCount, count);
  InventoryUpdateEvent.Invoke(type, held);
  return true;
}

// A negative count is refused: it would be an add that skips the capacity check.
bool Inventory::Use(ItemType& type, int count) {
  int* held = Items.Find(type);
  if (!held || count < 0 || *held < count) return false;
  *held -= count;
  if (type.TakeSpace) currentCount -= count;
  InventoryUpdateEvent.Invoke(type, *held);
  return true;
}

bool Inventory::Has(const ItemType& type, int count) const {
  const int* held = Items.Find(type);
  return held && *held >= count;
}

int Inventory::GetAmount(const ItemType& type) const {
  const int* held = Items.Find(type);
  return held ? *held : 0;
}

void Inventory::SetCapacity(int capacity) {
  maxCapacity = capacity;
  MaxCapacityEvent.Invoke();
}

// Saved counts come first, in the registry's (path) order, so the map's order is the same on
// every launch; default values then fill in the types that nothing usable was saved for.
void Inventory::Load() {
  Items.Clear();
  currentCount = 0;
  if (const engine::AssetRegistry* assets = engine::AssetRegistry::Current()) {
    for (ItemType* type : assets->LoadAll<ItemType>()) {
      const std::optional<int> saved = type->Load(save_prefix);
      if (saved) Place(*type, *saved);
    }
  }
  for (const DefaultValue& d : defaultValues) {
    ItemType* type = d.type.get();
    if (type && !Items.Contains(*type)) Place(*type, d.value);
  }
}

// The save file is anybody's to edit: the units that take space stop at the capacity, the types
// placed first keeping theirs.
void Inventory::Place(ItemType& type, int count) {
  if (type.TakeSpace) count = std::min(count, std::max(FreeSpace(), 0));
  Items[type] = count;
  if (type.TakeSpace) currentCount = SaturatingAdd(currentCount, count);
}

void Inventory::Save() {
  for (const ItemMap::Entry& e : Items) e.type->Save(save_prefix, e.count);
}

engine::Connection Inventory::SubscribeInventoryUpdate(std::function<void(ItemType&, int)> handler) {
  return InventoryUpdateEvent.Add(std::move(handler));
}

engine::Connection Inventory::SubscribeItemRefresh(std::function<void()> handler) {
  return ItemRefreshEvent.Add(std::move(handler));
}

void Inventory::RegisterClass(engine::ClassRegistry& registry) {
  // The counts are run-time state, rebuilt by Load; only the asset's settings are content.
  registry.Register<Inventory>("Inventory")
      .Base<AutoUnloadAsset>()
      .Fields("save_prefix", &Inventory::save_prefix, "defaultValues", &Inventory::defaultValues, "maxCapacity",
              &Inventory::maxCapacity);
}

}  // namespace game
