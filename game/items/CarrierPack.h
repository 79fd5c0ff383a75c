#pragma once
// Decides where a carried item goes and where the carried stack stands.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PickupItem;

class CarrierPack : public engine::Component {
 public:
  virtual void PutItem(PickupItem& item) = 0;
  // Where the carried stack stands (world units).
  virtual engine::Vec3 GetStorePos() = 0;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
