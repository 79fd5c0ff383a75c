#pragma once
// A carrier pack where items vanish into a bag that plays its animation; the bag shows while the
// component is enabled.

#include "engine/anim/Animation.h"
#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"
#include "game/items/CarrierPack.h"

namespace game {

class CarrierPack_Bag : public CarrierPack {
 public:
  engine::Ref<engine::Animation> anim;  // on the bag, a separate object

  // Plays the bag's clip and sends the item back to its pool.
  void PutItem(PickupItem& item) override;
  // Always the zero vector: the bag has no stack.
  engine::Vec3 GetStorePos() override { return engine::Vec3(0.f); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
