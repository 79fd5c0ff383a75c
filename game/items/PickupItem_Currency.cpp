#include "game/items/PickupItem_Currency.h"

#include "engine/assets/ClassRegistry.h"

namespace game {

// The purse is the pickup's own, not the carrier's: currency never takes carrying space, and a
// refused add is simply lost.
void PickupItem_Currency::Collect(Container&) {
  if (collect_ps) collect_ps->Play(transform().position());
  if (targetInventory && type) targetInventory->TryAdd(*type, Value);
  Deactive();
}

void PickupItem_Currency::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<PickupItem_Currency>("PickupItem_Currency")
      .Base<PickupItem>()
      .Fields("type", &PickupItem_Currency::type, "targetInventory", &PickupItem_Currency::targetInventory,
              "collect_ps", &PickupItem_Currency::collect_ps);
}

}  // namespace game
