#pragma once
// The player character's classes: joystick, motor, controller and tools, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterPlayerClasses(engine::ClassRegistry& registry);

}  // namespace game
