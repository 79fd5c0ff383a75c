#pragma once
// The camera rig's classes, bases before the classes that name them.

#include "engine/assets/ClassRegistryFwd.h"

namespace game {

void RegisterCameraClasses(engine::ClassRegistry& registry);

}  // namespace game
