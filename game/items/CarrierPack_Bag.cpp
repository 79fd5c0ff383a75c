/*
 * Ties a separate bag object's visibility to this component's enabled state, and takes items
 * without keeping a record of them.
 */
#include "game/items/CarrierPack_Bag.h"

#include "engine/assets/ClassRegistry.h"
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

// The bag is another object, so disabling this component alone would leave it showing.
void CarrierPack_Bag::OnDisable() {
  if (anim) anim->object().SetActive(false);
}

void CarrierPack_Bag::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<CarrierPack_Bag>("CarrierPack_Bag").Base<CarrierPack>().Field("anim", &CarrierPack_Bag::anim);
}

}  // namespace game
