#pragma once
// The count an inventory starts with for one item type when nothing usable is saved.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/items/ItemType.h"

namespace game {

struct DefaultValue {
  engine::Ref<ItemType> type;
  int value = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
