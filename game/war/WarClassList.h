#pragma once
// The war's classes: the level gates and the level display.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterWarClasses(engine::ClassRegistry& registry);

}  // namespace game
