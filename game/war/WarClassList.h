#pragma once
// The war's classes: enemy territories, their tiles and progress, the war and its buttons, the level
// gates and the level display.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterWarClasses(engine::ClassRegistry& registry);

}  // namespace game
