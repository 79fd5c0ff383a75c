#pragma once
// Counts of items per type against a capacity (the player's carried goods, the coin purse, other
// stores): notifies every change and saves one key per type (save_prefix + type name).

#include <climits>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Event.h"
#include "game/framework/AutoUnloadAsset.h"
#include "game/framework/ILoadable.h"
#include "game/items/DefaultValue.h"
#include "game/items/IItemContainer.h"
#include "game/items/ItemMap.h"

namespace game {

class ItemType;

class Inventory : public AutoUnloadAsset, public IItemContainer, public ILoadable {
 public:
  static constexpr int kUnlimited = INT_MAX;

  std::string save_prefix;
  std::vector<DefaultValue> defaultValues;
  // Filled by Load; changed only by TryAdd and Use.
  ItemMap Items;
  // Units of space-taking types that fit; not saved (the shop applies bought levels on start-up).
  int maxCapacity = kUnlimited;
  // Units held of all types that take space.
  int currentCount = 0;

  // (type, that type's new count) after each successful add or use.
  engine::OwnedEvent<Inventory, ItemType&, int> InventoryUpdateEvent;
  // Part of the display contract; an inventory never raises it.
  engine::OwnedEvent<Inventory> ItemRefreshEvent;
  // When an add is refused for lack of space, and whenever the capacity is set.
  engine::OwnedEvent<Inventory> MaxCapacityEvent;

  int Maxcapacity() const { return maxCapacity; }
  // maxCapacity − currentCount; negative after the capacity was lowered below what is held.
  int FreeSpace() const;
  bool HasSpace() const { return FreeSpace() > 0; }

  // Adds up to count units (clamped to the free space, whatever the type); false only when there
  // was no free space at all.
  bool TryAdd(ItemType& type, int count);
  // Removes exactly count units when at least that many are held; otherwise changes nothing.
  bool Use(ItemType& type, int count);
  bool Has(const ItemType& type, int count) const;
  // The count held; 0 for a type without an entry.
  int GetAmount(const ItemType& type) const;
  // Sets maxCapacity (nothing held is removed) and raises MaxCapacityEvent.
  void SetCapacity(int capacity);

  // Rebuilds the counts from the saved keys of every item type, then the default values; counts of
  // types that take space are clamped to what still fits.
  void Load() override;
  // Writes every entry's count, 0 included.
  void Save() override;

  const ItemMap& ContainerItems() const override { return Items; }
  engine::Connection SubscribeInventoryUpdate(std::function<void(ItemType&, int)> handler) override;
  engine::Connection SubscribeItemRefresh(std::function<void()> handler) override;

 private:
  // Puts a loaded count in, clamped to what the inventory can hold.
  void Place(ItemType& type, int count);

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
