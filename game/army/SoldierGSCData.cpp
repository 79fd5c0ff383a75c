/*
 * Registers the pair of kind and display soldier under its two field names, without checking that
 * either is set.
 */
#include "game/army/SoldierGSCData.h"

#include "engine/assets/ClassRegistry.h"
#include "game/army/Soldier.h"
#include "game/army/SoldierData.h"

namespace game {

void SoldierGSCData::RegisterClass(engine::ClassRegistry& registry) {
  registry.Register<SoldierGSCData>("SoldierGSCData")
      .Fields("data", &SoldierGSCData::data, "soldier", &SoldierGSCData::soldier);
}

}  // namespace game
