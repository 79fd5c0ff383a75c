/*
 * Turns a slot template into a filled slot: the type is set before the count, and a null copy is
 * passed on for the caller to test.
 */
#include "game/items/InventorySlot.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

InventorySlot* InventorySlot::Create(engine::Object* parent, ItemType& type, int count) {
  auto* copy = Get<InventorySlot>(parent, false);
  if (!copy) return nullptr;
  copy->SetType(type);
  copy->SetNum(count);
  return copy;
}

void InventorySlot::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InventorySlot>("InventorySlot")
      .Base<PooledBehaviour>()
      .Field("IsCheckable", &InventorySlot::IsCheckable);
}

}  // namespace game
