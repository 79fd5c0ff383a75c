#pragma once
// One display soldier of the gear showcase: the kind it shows and the soldier that shows it.

#include "engine/assets/ClassRegistryFwd.h"
#include "engine/core/Ref.h"

namespace game {

class Soldier;
class SoldierData;

struct SoldierGSCData {
  engine::Ref<SoldierData> data;
  engine::Ref<Soldier> soldier;

  static void RegisterClass(engine::ClassRegistry& registry);
};

}  // namespace game
