#pragma once
// A gear piece: one grade (Star1 to Star3) for one soldier kind, forged from the items it lists;
// while forged it adds its bonuses to every soldier of that kind. Every piece lives under the
// resource path "GearData"; Key names it in the saved state.

#include <string>
#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "game/army/GearType.h"
#include "game/items/UnlockResource.h"

namespace game {

class SoldierData;

class SoldierGear : public engine::DataAsset {
 public:
  static constexpr const char* kPath = "GearData";

  GearType type = GearType::Star1;
  std::vector<UnlockResource> Resources;  // what the forge asks for, in display order [Limits: not empty]
  int HealthBonus = 0;
  int DamageBonus = 0;
  engine::Ref<SoldierData> targetSoldier;

  // The kind's name, "_", then the grade's name ("Swordsman_Star1"); empty without a kind.
  std::string Key() const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

// "Star1", "Star2" or "Star3".
const char* GearTypeName(GearType type);

}  // namespace game
