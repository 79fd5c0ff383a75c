#pragma once
// The item classes: types, inventories, flights, pickups, stacks and stations, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterItemsClasses(engine::ClassRegistry& registry);

}  // namespace game
