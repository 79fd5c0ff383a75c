#include "game/items/InventorySlot.h"

namespace game {

InventorySlot* InventorySlot::Create(engine::Object* parent, ItemType& type, int count) {
  auto* copy = Get<InventorySlot>(parent, false);
  if (!copy) return nullptr;
  copy->SetType(type);
  copy->SetNum(count);
  return copy;
}

}  // namespace game
