#pragma once
// The war subsystem's classes: enemy territories, their tiles and progress, the war and its buttons.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterWarClasses(engine::ClassRegistry& registry);

}  // namespace game
