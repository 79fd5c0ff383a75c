#pragma once
// A pickup of currency (coins, gems): adds its Value to a purse inventory; what does not fit is lost.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/ParticlePool.h"
#include "game/items/Inventory.h"
#include "game/items/ItemType.h"
#include "game/items/PickupItem.h"

namespace game {

class PickupItem_Currency : public PickupItem {
 public:
  engine::Ref<ItemType> type;
  engine::Ref<Inventory> targetInventory;
  engine::Ref<ParticlePool> collect_ps;  // played where it was collected; may be empty

  void Collect(Container& catcher) override;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
