#pragma once
// One requirement of a station, a gear piece or an area: so many units of one item type.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/items/ItemType.h"

namespace game {

struct UnlockResource {
  engine::Ref<ItemType> type;
  int Count = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
