/*
 * Binds the content names of a gear entry to the struct's own members, so that loading fills the
 * piece, its effects and its parts directly.
 */
#include "game/army/SoldierGearData.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/army/SoldierGear.h"

namespace game {

void SoldierGearData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierGearData>("SoldierGearData")
      .Fields("Gear", &SoldierGearData::Gear, "unlockPS", &SoldierGearData::unlockPS, "Gear_obj",
              &SoldierGearData::Gear_obj);
}

}  // namespace game
