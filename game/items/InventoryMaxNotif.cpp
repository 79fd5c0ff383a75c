#include "game/items/InventoryMaxNotif.h"

#include "engine/assets/ClassRegistry.h"
#include "game/items/Inventory.h"

namespace game {

// Starting from the opposite of the true state makes the first Check act, so the badge matches the
// inventory at start whatever the badge object's own start state was.
void InventoryMaxNotif::Awake() {
  if (!target) return;
  isMaxed = target->FreeSpace() > 0;
  Check(nullptr, 0);
  engine::Ref<InventoryMaxNotif> self(this);
  capacity_ = target->MaxCapacityEvent.Add([self] {
    if (self) self->notif();
  });
  update_ = target->InventoryUpdateEvent.Add([self](ItemType& type, int count) {
    if (self) self->Check(&type, count);
  });
}

void InventoryMaxNotif::Check(ItemType*, int) {
  if (!target) return;
  const bool full = target->FreeSpace() <= 0;
  if (full == isMaxed) return;
  isMaxed = full;
  if (anim) anim->Activate(full);
}

void InventoryMaxNotif::notif() {
  if (anim) anim->Notif();
}

void InventoryMaxNotif::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<InventoryMaxNotif>("InventoryMaxNotif")
      .Fields("target", &InventoryMaxNotif::target, "anim", &InventoryMaxNotif::anim)
      .Operation("notif", &InventoryMaxNotif::notif);
}

}  // namespace game
