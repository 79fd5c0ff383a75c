#include "game/items/CarrierPack_Bag.h"

#include "engine/core/Object.h"
#include "game/items/PickupItem.h"

namespace game {

void CarrierPack_Bag::PutItem(PickupItem& item) {
  if (anim) anim->Play();
  item.Deactive();
}

void CarrierPack_Bag::OnEnable() {
  if (anim) anim->object().SetActive(true);
}

void CarrierPack_Bag::OnDisable() {
  if (anim) anim->object().SetActive(false);
}

}  // namespace game
