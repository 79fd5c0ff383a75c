#pragma once
// The army subsystem's classes: soldiers and their fighting, squads, damage, loot, gear and the forge.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterArmyClasses(engine::ClassRegistry& registry);

}  // namespace game
