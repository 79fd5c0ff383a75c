#pragma once
// The gear a soldier (or a showcase's display soldier) can wear: shows the parts of the forged
// pieces and sums their bonuses.

#include <vector>

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/army/GearBonus.h"
#include "game/army/SoldierGearData.h"

namespace game {

class GearLibrary;

class SoldierGearManager : public engine::Component {
 public:
  engine::Ref<GearLibrary> library;
  std::vector<SoldierGearData> datas;  // [Limits: not empty]

  // Shows exactly the parts of the forged pieces and returns their summed bonuses.
  GearBonus Initiate();
  // The entry of that piece; the first entry when the soldier has none for it (nullptr without entries).
  const SoldierGearData* GetGearData(const SoldierGear& gear) const;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
