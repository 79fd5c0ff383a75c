#include "game/items/PickupItem_Currency.h"

namespace game {

// The purse is the pickup's own, not the carrier's: currency never takes carrying space, and a
// refused add is simply lost.
void PickupItem_Currency::Collect(Container&) {
  if (collect_ps) collect_ps->Play(transform().position());
  if (targetInventory && type) targetInventory->TryAdd(*type, Value);
  Deactive();
}

}  // namespace game
