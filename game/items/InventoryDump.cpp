/*
 * Builds a JSON snapshot from the counts held in memory, without loading or changing any
 * inventory. Items are keyed by Name, so two types sharing one in the same inventory leave only
 * the later count.
 */
#include "game/items/InventoryDump.h"

#include "engine/assets/AssetRegistry.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"

namespace game {

nlohmann::json DumpInventories() {
  nlohmann::json out = nlohmann::json::object();
  const engine::AssetRegistry* assets = engine::AssetRegistry::Current();
  if (!assets) return out;
  for (const Inventory* inventory : assets->LoadAll<Inventory>()) {
    nlohmann::json items = nlohmann::json::object();
    for (const ItemMap::Entry& e : inventory->Items) items[e.type->Name] = e.count;
    out[inventory->id()] = {{"capacity", inventory->maxCapacity}, {"items", std::move(items)}};
  }
  return out;
}

}  // namespace game
